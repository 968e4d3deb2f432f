#pragma once

#include <span>

#include "platform/gfx/canvas.h"

// The shapes that the map and some screens share. Angles are whole degrees clockwise from the top
// of the screen, of any value. None of these changes the pen or the brush of the canvas.
namespace wexa {

// Draws the closed outline with `halo`, which sets it off from the map, and then the shape itself.
struct ShapeStyle {
  Pen Outline;
  Brush Fill;
  Pen Halo = kNoPen;
};

// `outline` ends with its first vertex.
void DrawShape(Canvas canvas, std::span<const PixelPoint> outline, const ShapeStyle& style);

// A line with `pen` over a wider one with `halo`.
void DrawHaloPolyline(Canvas canvas, std::span<const PixelPoint> points, const Pen& halo,
                      const Pen& pen);

PixelPoint PointAtAngle(PixelPoint origin, float distance, int angle);
// The box of the circle that passes `radius` pixels from the centre.
PixelRect CircleBox(PixelPoint centre, int radius);

// The course arrow: a head with swept wings, a narrow shaft and a forked tail.
void DrawArrow(Canvas canvas, PixelPoint centre, int radius, int angle, const ShapeStyle& style);
// The same arrow inside a ring with a tick every 45 degrees.
void DrawCompassRose(Canvas canvas, PixelPoint centre, int radius, int angle, const Brush& fill);
// A needle whose north half is filled as `style` says, and whose south half with `south_fill`.
void DrawNorthNeedle(Canvas canvas, PixelPoint centre, int radius, int north_angle,
                     const ShapeStyle& style, const Brush& south_fill);

// Four wedges that point at the centre and leave it free.
enum class CrossKind { kUpright, kDiagonal };
void DrawCross(Canvas canvas, PixelPoint centre, int size, CrossKind kind, const ShapeStyle& style);

// An X of two lines, with the pen of the canvas.
void DrawSaltire(Canvas& canvas, PixelPoint centre, int radius);

}  // namespace wexa
