#pragma once

#include <optional>
#include <string_view>

#include "platform/gfx/canvas.h"

namespace wexa {

// A text block is up to 511 characters in up to 255 lines, ended by line feeds, in the canvas's
// font.

// The widest line, and a height that leaves some air around the lines.
PixelSize MeasureTextBlock(std::wstring_view text, const Canvas& canvas);

// Shares the box evenly among the lines, each ringed by a one-pixel halo when one is given. Returns
// the number of lines, and leaves the canvas's text colour set to `colour`.
int DrawTextBlock(std::wstring_view text, const PixelRect& box, Canvas& canvas,
                  std::optional<Colour> halo, Colour colour, TextAlign align);

inline int DrawTextBlockCentred(std::wstring_view text, const PixelRect& box, Canvas& canvas,
                                std::optional<Colour> halo, Colour colour) {
  return DrawTextBlock(text, box, canvas, halo, colour, TextAlign::kCentre);
}

inline int DrawTextBlockLeft(std::wstring_view text, const PixelRect& box, Canvas& canvas,
                             std::optional<Colour> halo, Colour colour) {
  return DrawTextBlock(text, box, canvas, halo, colour, TextAlign::kLeft);
}

inline int DrawTextBlockRight(std::wstring_view text, const PixelRect& box, Canvas& canvas,
                              std::optional<Colour> halo, Colour colour) {
  return DrawTextBlock(text, box, canvas, halo, colour, TextAlign::kRight);
}

}  // namespace wexa
