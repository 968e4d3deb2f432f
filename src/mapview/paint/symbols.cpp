/*
 * Draws the map's symbols from outlines computed in pixels around a centre. Angles are in degrees,
 * clockwise from the top of the screen, and PointAtAngle turns them into pixels for the arrow, the
 * rose and the needle. Filled symbols end in DrawShape, which lays the halo under the outline.
 */
#include "mapview/paint/symbols.h"

#include <algorithm>
#include <array>

#include "core/geo/half_turn.h"
#include "mapview/paint/palette.h"
#include "mapview/transform/coordinates.h"
#include "mapview/transform/trig_tables.h"

namespace wexa {
namespace {

struct PolarVertex {
  float share_of_radius;
  int angle;
};

// Clockwise from the tip, with the left half mirroring the right: 65 and 295, 40 and 320, 150 and
// 210. The tail is notched to 0.7 at 180. The tip is repeated at the end to close the line that
// draws the halo.
constexpr std::array<PolarVertex, 9> kArrowOutline = {{{1.0f, 0},
                                                       {0.75f, 65},
                                                       {0.4f, 40},
                                                       {1.0f, 150},
                                                       {0.7f, 180},
                                                       {1.0f, 210},
                                                       {0.4f, 320},
                                                       {0.75f, 295},
                                                       {1.0f, 0}}};

}  // namespace

// The outline must end on its first vertex, or the halo has a gap. The halo goes first, so that
// the filled polygon covers its inner part.
void DrawShape(Canvas canvas, std::span<const PixelPoint> outline, const ShapeStyle& style) {
  canvas.SetPen(style.Halo);
  canvas.Polyline(outline);
  canvas.SetPen(style.Outline);
  canvas.SetBrush(style.Fill);
  canvas.Polygon(outline);
}

void DrawHaloPolyline(Canvas canvas, std::span<const PixelPoint> points, const Pen& halo,
                      const Pen& pen) {
  // The whole halo is drawn before the line, so where the line crosses itself the halo does not
  // cut it.
  for (const Pen& layer : {halo, pen}) {
    canvas.SetPen(layer);
    canvas.Polyline(points);
  }
}

PixelPoint PointAtAngle(PixelPoint origin, float distance, int angle) {
  // Callers pass angles such as -90 or 540, which must be brought into the range of the tables.
  const int index = NormaliseDegrees(angle);
  // At a distance of 10 from (100, 100), angle 0 gives (100, 90) and angle 90 gives (110, 100).
  return {origin.x + ScreenRounding(distance * SinTableF[index]),
          origin.y - ScreenRounding(distance * CosTableF[index])};
}

PixelRect CircleBox(PixelPoint centre, int radius) {
  // Growing a box of one pixel keeps the centre in the middle: a radius of 4 gives 9 by 9.
  return PixelRect::At(centre, {1, 1}).Grown(radius);
}

void DrawArrow(Canvas canvas, PixelPoint centre, int radius, int angle, const ShapeStyle& style) {
  std::array<PixelPoint, kArrowOutline.size()> outline;
  std::ranges::transform(kArrowOutline, outline.begin(), [&](const PolarVertex& vertex) {
    return PointAtAngle(centre, vertex.share_of_radius * radius,
                        NormaliseDegrees(angle) + vertex.angle);
  });
  DrawShape(canvas, outline, style);
}

void DrawCompassRose(Canvas canvas, PixelPoint centre, int radius, int angle, const Brush& fill) {
  constexpr Pen kRingPen = SolidPen(kDarkGrey);
  canvas.SetPen(kRingPen);
  // Without a fill the map shows through the ring.
  canvas.SetBrush(kNoBrush);
  canvas.Ellipse(CircleBox(centre, radius));
  // Eight ticks fill the outer fifth, from 24 to 30 at a radius of 30. They stay put; only the
  // arrow turns with `angle`.
  const int tick_end = radius * 80 / 100;
  for (int tick = 0; tick < 360; tick += 45) {
    canvas.Line(PointAtAngle(centre, radius, tick), PointAtAngle(centre, tick_end, tick));
  }
  DrawArrow(canvas, centre, radius - 2, angle, {kRingPen, fill});
}

void DrawNorthNeedle(Canvas canvas, PixelPoint centre, int radius, int north_angle,
                     const ShapeStyle& style, const Brush& south_fill) {
  const int half_width = radius / 2;
  const PixelPoint west = PointAtAngle(centre, half_width, north_angle - 90);
  const PixelPoint east = PointAtAngle(centre, half_width, north_angle + 90);
  const PixelPoint south = PointAtAngle(centre, radius, north_angle + 180);
  const PixelPoint north = PointAtAngle(centre, radius, north_angle);
  // The two triangles share the base from west to east. The north one comes second, so its edge
  // lies on top there.
  DrawShape(canvas, std::array{south, west, east, south}, {style.Outline, south_fill, style.Halo});
  DrawShape(canvas, std::array{north, west, east, north}, style);
}

void DrawCross(Canvas canvas, PixelPoint centre, int size, CrossKind kind,
               const ShapeStyle& style) {
  using Arm = std::array<PixelPoint, 3>;
  // The arms point inward and stop short of the centre: at size 9 the upright one narrows from x =
  // -10 to a tip at -2.
  const int tip = 1 - size / 3;
  Arm arm = kind == CrossKind::kUpright
                ? Arm{{{tip, 0}, {-size - 1, -2}, {-size - 1, 2}}}
                : Arm{{{tip, tip}, {-size - 1, -size + 1}, {-size + 1, -size - 1}}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    // A quarter turn clockwise on the screen: (-2, 0) becomes (0, -2), then (2, 0).
    for (PixelPoint& vertex : arm) vertex = {-vertex.y, vertex.x};
    const std::array outline = {centre + arm[0], centre + arm[1], centre + arm[2], centre + arm[0]};
    DrawShape(canvas, outline, style);
  }
}

// Selects no pen, so the caller must do so first. Each stroke is given an end one pixel beyond the
// radius: 6 around (100, 100) runs from (94, 94) to (107, 107).
void DrawSaltire(Canvas& canvas, PixelPoint centre, int radius) {
  const auto [x, y] = centre;
  DrawLine(canvas, x - radius, y - radius, x + radius + 1, y + radius + 1);
  DrawLine(canvas, x + radius, y - radius, x - radius - 1, y + radius + 1);
}

}  // namespace wexa
