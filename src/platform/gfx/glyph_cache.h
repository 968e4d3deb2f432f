#pragma once

#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx/font.h"

// Private to the platform layer. Text is drawn from FreeType's glyphs rather than by Qt, whose
// fonts need a running application: the map is also painted without a window.
namespace wexa {

inline constexpr char kTypefaceFamily[] = "DejaVu Sans";
// Of that typeface, in ems.
inline constexpr double kCellHeightPerEm = 1.164;
inline constexpr double kAscentPerEm = 0.928;
inline constexpr double kAverageWidthPerEm = 0.507;
inline constexpr double kBoldAverageWidthPerEm = 0.573;

// Zeros after a glyph's coverage, so that its rows can be read several bytes at a time.
inline constexpr int kGlyphPadding = 8;

struct Glyph {
  // The columns of a row that the glyph inks; those outside are left as they are. The tallest
  // font's glyphs are far narrower than 16 bits can count.
  struct Run {
    std::uint16_t first = 0;
    std::uint16_t end = 0;
  };

  PixelPoint offset;  // from the top left corner of its cell
  PixelSize size;
  int advance = 0;
  std::vector<std::uint8_t> coverage;
  std::vector<Run> rows;
};

// The glyphs of one font, each rendered at its first use. Holds the cache's lock while it lives.
class FontGlyphs {
 public:
  explicit FontGlyphs(const Font& font);

  const Glyph& operator[](wchar_t character);
  int Width(std::wstring_view text);

 private:
  std::unique_lock<std::mutex> lock_;
  Font font_;
  std::unordered_map<wchar_t, Glyph>& glyphs_;
};

}  // namespace wexa
