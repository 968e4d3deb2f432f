#pragma once

#include <span>
#include <string_view>

#include "platform/gfx/canvas.h"

namespace wexa {

// The next free cell of a grid of short texts that flows from the top left corner.
struct CellPosition {
  int column = 0;
  int row = 0;
};

// Writes "label value" in the canvas's font and advances the position: along the row, whose columns
// take the given percentages of `width`, or straight down on a narrow screen.
void DrawLabelValueCell(Canvas& canvas, int width, CellPosition& position, std::wstring_view label,
                        std::wstring_view value, Colour colour, std::span<const int> columns);

// The same with two equal columns.
void DrawLabelValuePair(Canvas& canvas, int width, CellPosition& position, std::wstring_view label,
                        std::wstring_view value, Colour colour);

}  // namespace wexa
