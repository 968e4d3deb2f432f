#pragma once

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "platform/gfx/pen.h"

namespace wexa {

// Pens, brushes and fonts are plain values, and what is costly about a font is cached below the
// canvas: they may be kept for any length of time, and there is nothing to release.

enum FontStyle { kFontMedium = 0, kFontSemibold = 1, kFontItalic = 2 };

constexpr Pen GetCachedPen(PenStyle style, int width, Colour colour) {
  return {style, std::max(width, 1), colour};
}

// `style` is a sum of FontStyle bits.
constexpr Font GetCachedFont(int width, int height, int style = kFontMedium) {
  return {std::max(width, 0), std::max(height, 1), (style & kFontSemibold) != 0,
          (style & kFontItalic) != 0};
}

constexpr Brush GetCachedBrush(Colour colour) { return {colour}; }

inline void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.Line({x1, y1}, {x2, y2});
}

}  // namespace wexa
