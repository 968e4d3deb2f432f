#pragma once

#include <atomic>

#include "core/drawing/offscreen_bitmap.h"
#include "core/no_value.h"
#include "mapview/graphs/graph_settings.h"
#include "mapview/paint/activity_icons.h"
#include "mapview/paint/polyline_buffer.h"
#include "mapview/paint/track_picture.h"
#include "mapview/tracks/track_sums.h"

namespace wexa {

// What the drawing keeps from one paint to the next. UI thread only, but for MarkerScreenY and
// Activities.
struct PaintState {
  explicit PaintState(int screen_factor);

  PixelRect MapAreaRect;  // the client area less the panel and the buttons

  // The row of the target's label, or else of the GPS point: what stands along the top of the map
  // keeps out of its way. While it is NoValue, before the first paint and from the start of
  // shutdown, no activity icon is drawn between paints.
  std::atomic<int> MarkerScreenY = NoValue;

  ActivityIcons Activities;
  const ImageList ButtonImages;  // by OnScreenButton
  const ImageList ButtonImagesPressed;

  PolylineBuffer Polyline;
  TrackPicture TrackLines;
  TrackPicture ProfileLines;  // of the altitude band
  ColumnEnds ProfileColumns;  // of its graph of the whole track
  ColumnEnds SectionColumns;  // and of the section between the cursors

  OffscreenBitmap GraphBitmap;
  GraphTotals LastGraphTotals;
};

}  // namespace wexa
