#pragma once

#include <algorithm>

namespace wexa {

// The number of entries of the view's colour table.
inline constexpr int kColourCount = 23;

// The style of a line or a point: a colour index in the low byte, and the line width less one in
// the next.
using ColourWord = int;

constexpr int ColourIndexOf(ColourWord style) { return style & 0xFF; }
constexpr int LineWidthOf(ColourWord style) { return ((style >> 8) & 0xFF) + 1; }
constexpr ColourWord MakeColourWord(int colour_index, int line_width) {
  return (colour_index & 0xFF) | (((line_width - 1) & 0xFF) << 8);
}

// For values that come from a file.
constexpr int ClampColourIndex(int index) { return std::clamp(index, 0, kColourCount - 1); }
constexpr ColourWord ClampColourWord(ColourWord style) {
  return (style & ~0xFF) | ClampColourIndex(ColourIndexOf(style));
}

}  // namespace wexa
