#include "core/drawing/text_block.h"

#include <algorithm>
#include <vector>

namespace wexa {
namespace {

constexpr std::size_t kLongestText = 511;
constexpr std::size_t kMostLines = 255;
constexpr PixelPoint kHaloShifts[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

std::vector<std::wstring_view> SplitLines(std::wstring_view text) {
  text = text.substr(0, kLongestText);
  std::vector<std::wstring_view> lines;
  for (std::size_t start = 0; start <= text.size() && lines.size() < kMostLines;) {
    lines.push_back(text.substr(start, text.find(L'\n', start) - start));
    start += lines.back().size() + 1;
  }
  return lines;
}

}  // namespace

PixelSize MeasureTextBlock(std::wstring_view text, const Canvas& canvas) {
  const std::vector<std::wstring_view> lines = SplitLines(text);
  PixelSize largest;
  for (const std::wstring_view line : lines) {
    const PixelSize size = canvas.MeasureText(line);
    largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
  }
  return {largest.width, (static_cast<int>(lines.size()) + 1) * largest.height * 8 / 10};
}

int DrawTextBlock(std::wstring_view text, const PixelRect& box, Canvas& canvas,
                  std::optional<Colour> halo, Colour colour, TextAlign align) {
  if (text.empty()) return 0;
  canvas.SetTextColour(colour);
  Canvas ink = canvas;
  ink.SetTextBackground(std::nullopt);
  Canvas halo_ink = ink;
  halo_ink.SetTextColour(halo.value_or(colour));

  const std::vector<std::wstring_view> lines = SplitLines(text);
  const int count = static_cast<int>(lines.size());
  for (int i = 0; i < count; ++i) {
    const PixelRect row{box.left, box.top + box.Height() * i / count, box.right,
                        box.top + box.Height() * (i + 1) / count};
    if (halo) {
      for (const auto [dx, dy] : kHaloShifts) halo_ink.DrawText(lines[i], row.Moved(dx, dy), align);
    }
    ink.DrawText(lines[i], row, align);
  }
  return count;
}

}  // namespace wexa
