#pragma once

#include <string_view>

#include "platform/gfx/geometry.h"

namespace wexa {

// The device's typeface at one size. A plain value: glyphs are kept behind the scenes.
struct Font {
  int width = 0;    // of an average character; 0 for the typeface's own proportions
  int height = 16;  // of the character cell, which is also the height of a line
  bool bold = false;
  bool italic = false;

  constexpr bool operator==(const Font&) const = default;
};

// The size of `text` on one line. Any thread.
PixelSize MeasureText(const Font& font, std::wstring_view text);

}  // namespace wexa
