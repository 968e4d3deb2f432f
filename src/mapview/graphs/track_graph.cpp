/*
 * Draws the live track's graph into an offscreen bitmap and copies that to the canvas in one go.
 * The track lock is held from the renumbering to the copy, so the totals, the cursor and the
 * painter all see the same points. The totals of each call are kept in Painting for the next one,
 * which compares them with its own to adjust the zoom.
 */
#include <cmath>
#include <utility>

#include "mapview/graphs/graph_painter.h"
#include "mapview/paint/palette.h"

namespace wexa {
namespace {

// A track must be this long before its growth changes the zoom.
constexpr GraphTotals kShortestForGrowth = {.Distance = 0.2f, .Time = 0.002f};

GraphTotals TotalsOf(const TrackLayer& track) {
  const TrackPoint* last = track.Last();
  return last ? GraphTotals{last->CumulativeDistance, last->CumulativeTime} : GraphTotals{};
}

// A zoomed window keeps its width in km or in days while the track grows.
float GrownZoom(float zoom, float total, float previous_total, float shortest) {
  // Written as a negation so that NaN gives 1 as well.
  if (!(zoom > 1)) return 1;
  // Zoom 4 on a 10 km track shows 2.5 km; once the track has 12 km the zoom is 4.8, which still
  // shows 2.5 km.
  return previous_total > shortest && total > previous_total ? zoom * total / previous_total : zoom;
}

void DrawEmptyGraph(OffscreenBitmap& bitmap, bool night, int header_height) {
  bitmap.Clear(night);
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetPen(SolidPen(TextColourFor(night)));
  canvas.SetBrush(GetCachedBrush(BackgroundColourFor(night)));
  canvas.Rectangle({0, 0, bitmap.Width(), header_height});
}

}  // namespace

bool MapView::DrawTrackGraph(Canvas* canvas, const PixelRect& area, const GraphChoice& choice,
                             GraphPosition& position) {
  const Guard lock = LockTracks();
  TrackLayer& track = LiveTrack();
  track.NumberPoints(ModeFlags.Has(ModeJoinFarPoints));
  const GraphTotals totals = TotalsOf(track);
  // Stored before the canvas is looked at, so that a call without one counts as the previous
  // length too.
  const GraphTotals previous = std::exchange(Painting.LastGraphTotals, totals);
  if (!canvas) return false;

  OffscreenBitmap& bitmap = Painting.GraphBitmap;
  bitmap.Resize(area);
  DrawEmptyGraph(bitmap, DisplayFlags.Has(DisplayNight), Metrics.PanelHeight);

  const auto axis = choice.ByTime ? &GraphTotals::Time : &GraphTotals::Distance;
  // An empty track has totals of 0, so passing this test also means that Last() is not null below.
  const bool has_length = totals.*axis > 0 && std::isfinite(totals.*axis);
  if (has_length) {
    // The test needs the old ScrollMax, so it comes before the new one is set.
    if (position.Cursor == position.ScrollMax) position.Cursor = track.Last()->Index;
    position.ScrollMax = track.Last()->Index - 1;
    position.Zoom =
        GrownZoom(position.Zoom, totals.*axis, previous.*axis, kShortestForGrowth.*axis);
    GraphPainter(*this, bitmap.GetCanvas(), choice, *track.NearestIndex(position.Cursor),
                 position.Zoom)
        .Draw();
  }
  bitmap.BlitTo(*canvas);
  return has_length;
}

}  // namespace wexa
