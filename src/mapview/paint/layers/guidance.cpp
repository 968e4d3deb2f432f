/*
 * Draws the route, the leg to its target and the line of the present course. Route points are
 * turned from map offsets into screen positions, while the course line is built from angles and
 * pixel distances around its origin.
 */
#include <algorithm>
#include <array>

#include "core/globals/screen_factor.h"
#include "mapview/paint/map_painter.h"

namespace wexa {

void MapPainter::DrawRoute() {
  const RouteState& navigation = view_.Navigation;
  PolylineBuffer& line = view_.Painting.Polyline;
  if (EnsurePointBuffer(line, navigation.Route.Count())) {
    for (const Point* point : navigation.Route) {
      line.push_back(projector_.ToScreen({point->OffsetX, point->OffsetY}));
    }
    DrawHaloPolyline(canvas_, line, style_.HaloPen, SolidPen(RouteColourFor(style_.Night)));
  }
  if (const Point* target = navigation.RouteTarget) {
    const std::array way = {projector_.ToScreen({target->OffsetX, target->OffsetY}),
                            area_.Centre()};
    DrawHaloPolyline(canvas_, way, SolidPen(style_.BackgroundColour, 4), style_.RoutePen);
  }
}

// A dashed line off the screen, and on it a thin wedge that widens into a head near the map's edge.
void MapPainter::DrawCourseLine() {
  const bool replaying = view_.ViewState.Has(ViewReplay);
  const Point& gps = *view_.Points.Gps;
  // A replay starts at the map's centre and needs no visible GPS point.
  if (!replaying && !gps.Flags.Has(PointVisible)) return;

  const PixelPoint origin = replaying ? area_.Centre() : ScreenPositionOf(gps);
  const auto ahead = [&](int distance, int turn = 0) {
    // Takes the map's rotation off the course: 90 on a map turned by 30 points to 60 on the
    // screen.
    return PointAtAngle(origin, static_cast<float>(distance), shown_.course - rotation_ + turn);
  };
  const Colour replay_colour = style_.Night ? Colour{80, 255, 80} : kGreen;
  canvas_.SetPen(DashedPen(replaying ? replay_colour : GpsPointColourFor(style_.Night)));
  canvas_.Line(origin, ahead(2 * ScreenDiagonal));

  // In an area 240 by 300 with a panel of 20, the tip lies 100 from the origin and the head's
  // corners 85.
  const int tip = std::min(area_.Width(), area_.Height()) / 2 - metrics_.PanelHeight;
  const int head = tip * 85 / 100;
  // The shaft's sides run 2 degrees off the course and the head's corners lie 4 off.
  const std::array wedge = {origin,          ahead(head, 2),  ahead(head, 4), ahead(tip),
                            ahead(head, -4), ahead(head, -2), origin};
  DrawShape(canvas_, wedge, AccentShape());
}

}  // namespace wexa
