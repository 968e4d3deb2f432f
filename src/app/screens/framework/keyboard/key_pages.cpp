/*
 * Holds the characters of the keyboard pages and divides an area into a rectangle per key.
 */
#include "app/screens/framework/keyboard/key_pages.h"

#include <algorithm>
#include <cmath>

namespace wexa {

const KeyPage& PageOf(KeyboardPage page) {
  // In the order of KeyboardPage, whose values are the indices here.
  static constexpr KeyPage kPages[] = {
      {L"123", L"0123456789.°'-NSEW"},
      {L"ABC", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ., "},
      {L"abc", L"abcdefghijklmnopqrstuvwxyz., "},
      {L"é$:", L"(){}[]=-_&#*<>'\"/|\\éèçà$%:;!?@"},
  };
  return kPages[static_cast<int>(page)];
}

std::vector<PixelRect> LayoutKeyboardKeys(const PixelRect& area, int count) {
  const int width = std::max(area.Width() - 1, 0);
  const int height = std::max(area.Height() - 1, 0);
  // The count must not be 0. For 30 keys on 240 by 200 pixels this gives 1600, so a side of 40, 5
  // rows and 6 columns.
  const int area_per_key = width * height / count;
  const int side = std::max(static_cast<int>(std::lround(std::sqrt(area_per_key))), 1);
  const int rows = std::max(height / side, 1);
  const int columns = (count + rows - 1) / rows;

  std::vector<PixelRect> keys;
  for (int key = 0; key < count; ++key) {
    const int row = key / columns;
    const int column = key % columns;
    // Edges come from the full width and height, which spreads the pixels left over by rounding.
    const PixelRect place{width * column / columns, height * row / rows,
                          width * (column + 1) / columns - 1, height * (row + 1) / rows - 1};
    keys.push_back(place.Moved(area.left, area.top));
  }
  return keys;
}

}  // namespace wexa
