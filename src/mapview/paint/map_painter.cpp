/*
 * Runs one frame: the constructor freezes what the layers share, and Draw then calls them from the
 * bottom up. The view must be placed and its map area set before construction, as the area, the
 * projector and the marker's position are taken there once. Layers that need room record it in
 * `taken_`, and later ones ask IsFree, so the order of the calls decides both what covers what and
 * what keeps clear of what.
 */
#include "mapview/paint/map_painter.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/text_block.h"
#include "core/globals/screen_factor.h"
#include "mapview/paint/colour_table.h"
#include "platform/system/clock.h"

namespace wexa {

// Members are initialised in the order of their declaration. MarkerPosition reads the projector
// and TakeShownValues reads the view, so both values must stay declared after these.
MapPainter::MapPainter(MapView& view, const Canvas& canvas, const PixelRect& client)
    : view_(view),
      metrics_(view.Metrics),
      canvas_(canvas.Target()),
      client_(client),
      area_(view.Painting.MapAreaRect),
      projector_(view.Transform.GetProjector()),
      rotation_(view.Transform.RotationIndex),
      units_(view.GetUnits()),
      style_(view, client.Width()),
      shown_(TakeShownValues()),
      marker_(MarkerPosition()) {}

MapPainter::PointWork MapPainter::Draw(const ButtonLayout& buttons, std::wstring_view banner_text,
                                       bool render_maps) {
  // The colour table outlives the painter, so its GPS entry is set for day or night before a layer
  // looks up a colour.
  ColourTable[kGpsPointColourIndex] = GpsPointColourFor(style_.Night);
  view_.Painting.MarkerScreenY = marker_.y;

  // Adds up the time of the point layers alone; the work between them must stay outside, or it
  // would lower the points' draw rate.
  const auto timed = [&](void (MapPainter::*draw)()) {
    const std::int64_t start = Ticks();
    (this->*draw)();
    point_work_.milliseconds += static_cast<int>(Ticks() - start);
  };

  RenderMapLayer(render_maps);
  if (view_.DisplayFlags.Has(DisplayGrid)) DrawGrid();
  timed(&MapPainter::DrawPointIcons);
  timed(&MapPainter::PlacePointLabels);
  // The labels have been placed by now, so these boxes bear only on the layers that follow.
  TakeMarkerPlaces();
  DrawActivityIcons();
  if (view_.DisplayFlags.Has(DisplayMovingDirection)) DrawCompass();
  DrawScaleBar();
  if (view_.DisplayFlags.Has(DisplayAltitudeGraph)) DrawAltitudeBand();
  DrawRoute();
  if (view_.DisplayFlags.Has(DisplayWayLines)) DrawCourseLine();
  timed(&MapPainter::DrawPointLabels);
  DrawTracks();
  timed(&MapPainter::DrawPointMarkers);
  if (view_.ViewState.Has(ViewPanning) || view_.ViewState.Has(ViewReplay)) DrawCentreCross();
  if (view_.ViewState.Has(ViewDriftAlarm)) DrawDriftCircle();
  if (view_.ViewState.Has(ViewSelection)) DrawSelectionCursor();
  for (const Label& label : LabelRing) DrawHighlightedLabel(label);
  DrawButtons(buttons);
  if (!view_.ViewState.Has(ViewPanelHidden)) DrawPanel();
  if (!banner_text.empty()) DrawStatusBox(banner_text);
  return point_work_;
}

MapPainter::ShownValues MapPainter::TakeShownValues() const {
  const TrackPoint* start = view_.LiveTrack().First();
  // A first point without a time cannot start the clock, so the elapsed time stays empty.
  if (start && start->Time == 0) start = nullptr;
  if (const TrackPoint* cursor = view_.LiveTrack().ReplayCursor) {
    return {
        view_.LiveTrack().KmTo(*cursor),
        cursor->Speed,
        cursor->Altitude,
        cursor->Course,
        cursor->Signal,
        cursor->Time,
        start && cursor->Time != 0 ? std::optional(DaysBetween(*start, *cursor)) : std::nullopt};
  }
  // The fix is stamped on the run's clock.
  const LiveFixValues& fix = view_.Fix;
  // The start of the track is converted with its own zone offset, so that both sides of the
  // subtraction below are on one clock. Without a fix time, both the time and the elapsed time are
  // unknown.
  const bool timed = fix.Time != 0;
  return {view_.Tracks.LiveDistance,
          fix.Speed,
          fix.Altitude,
          fix.Course,
          fix.IsCurrent ? fix.Signal : 0,
          timed ? ZoneRunTime(fix.Time).local : 0,
          start && timed ? std::optional(fix.Time - ToRunTime({start->Time, start->ZoneOffset}))
                         : std::nullopt};
}

// A far target is pulled toward the centre, so that its label stays in sight and shows the way.
PixelPoint MapPainter::MarkerPosition() const {
  // Without a target the marker is the GPS point, which must exist then.
  const Point* target = view_.Navigation.RouteTarget;
  if (!target) return ScreenPositionOf(*view_.Points.Gps);

  const PixelPoint centre = projector_.ScreenCentre;
  const PixelPoint offset = projector_.ToScreen({target->OffsetX, target->OffsetY}) - centre;
  const double length = std::hypot(offset.x, offset.y);
  const int half_diagonal = ScreenDiagonal / 2;
  const double reach = 0.4 * half_diagonal;
  // With a diagonal of 1000 the reach is 200: an offset of (300, 400), 500 long, shrinks to (120,
  // 160). A target at the very centre returns here, before the division by its length.
  if (length <= reach) return centre + offset;
  return {ScreenRounding(static_cast<float>(centre.x + offset.x * reach / length)),
          ScreenRounding(static_cast<float>(centre.y + offset.y * reach / length))};
}

bool MapPainter::IsMarkerWithin(int depth) const {
  // A marker at row 0 or above it does not count, so one beyond the top edge displaces nothing.
  return marker_.y > 0 && marker_.y <= area_.top + depth;
}

// True while nothing is taken. The answer depends on which layers have already added their boxes.
bool MapPainter::IsFree(const PixelRect& box) const {
  return std::ranges::all_of(
      taken_, [&](const PixelRect& taken) { return box.Intersection(taken).IsEmpty(); });
}

int MapPainter::BandRoom() const {
  return view_.DisplayFlags.Has(DisplayAltitudeGraph) ? metrics_.ProfileHeight + 5 : 0;
}

void MapPainter::DrawHaloText(std::wstring_view text, const PixelRect& box, const Font& font,
                              Colour colour, TextAlign align) {
  // DrawTextBlock is given no font, so it must be selected in the canvas first.
  canvas_.SetFont(font);
  DrawTextBlock(text, box, canvas_, style_.BackgroundColour, colour, align);
}

}  // namespace wexa
