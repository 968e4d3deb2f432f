#pragma once

#include <string_view>
#include <vector>

#include "platform/gfx/geometry.h"

namespace wexa {

enum class KeyboardPage { kDigits, kCapitals, kSmallLetters, kSymbols };

struct KeyPage {
  std::wstring_view caption;  // of the button that leads to it
  std::wstring_view keys;
};

const KeyPage& PageOf(KeyboardPage page);

// Fills the area with that many keys, row by row and about as wide as high. The right and bottom
// edges of each belong to it.
std::vector<PixelRect> LayoutKeyboardKeys(const PixelRect& area, int count);

}  // namespace wexa
