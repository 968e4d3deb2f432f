/*
 * Writes label and value pairs into a grid, moving the caller's position on after each so that
 * successive calls fill it.
 */
#include "app/screens/framework/label_value_cells.h"

#include <numeric>

#include "app/main_window/screen_metrics.h"
#include "core/drawing/text_block.h"
#include "core/text/format.h"

namespace wexa {
namespace {

constexpr int kMargin = 2;
constexpr int kLeastCharactersForColumns = 20;

}  // namespace

void DrawLabelValueCell(Canvas& canvas, int width, CellPosition& position, std::wstring_view label,
                        std::wstring_view value, Colour colour, std::span<const int> columns) {
  const int count = static_cast<int>(columns.size());
  // A column beyond the last is cut to the count, so the sum cannot read past the percentages.
  // With columns of 30, 30 and 40 on 240 pixels, column 2 starts at 240 * 60 / 100 + 2 = 146.
  const auto before = columns.first(std::min(position.column, count));
  const int left = width * std::accumulate(before.begin(), before.end(), 0) / 100 + kMargin;
  const int top = position.row * FontCellHeight;
  // Up to the right edge, so that a long text is not cut while the next column is free.
  const PixelRect cell{left, top, width - kMargin, top + FontCellHeight};
  DrawTextBlockLeft(Sprintf(L"%s %s", label, value), cell, canvas, std::nullopt, colour);

  // With characters 12 pixels wide, a width of 240 or less goes straight down, leaving the column
  // as it was.
  if (kLeastCharactersForColumns * FontCellWidth >= width) {
    ++position.row;
  } else if (++position.column >= count) {
    position = {0, position.row + 1};
  }
}

void DrawLabelValuePair(Canvas& canvas, int width, CellPosition& position, std::wstring_view label,
                        std::wstring_view value, Colour colour) {
  constexpr int kHalves[] = {50, 50};
  DrawLabelValueCell(canvas, width, position, label, value, colour, kHalves);
}

}  // namespace wexa
