#pragma once

#include <span>
#include <vector>

#include "platform/ui/dialog.h"

// The layouts that screens apply in OnSize, so that they fill a screen of any shape.
namespace wexa {

// Screens put their buttons at the right when this holds, and at the bottom otherwise.
bool IsLandscapeScreen();

// Moves the control there. A list, which is one line high, goes to the middle of a higher place.
void MoveInto(const Control& control, const PixelRect& place);

// Fills the client area below `top_offset` with the buttons, row by row, in as few columns as leave
// them high enough for a finger.
void LayoutButtonGrid(const Dialog& dialog, int top_offset, std::span<const int> buttons);

// A control's share of a row.
struct LayoutCell {
  int id;
  // Against the others of its row. With 0 it lies over the control before it.
  int width_weight = 1;
  // Added to the row's own weight of 3.
  int height_weight = 0;
};

using LayoutRow = std::vector<LayoutCell>;

// One main control, with a line above it and rows of buttons. Any of them may be absent.
struct Arrangement {
  int title = 0;
  int main = 0;
  std::vector<LayoutRow> rows;
  bool rows_at_right = false;  // as a column beside the main control; otherwise below it
};

// Tab visits rows at the right after the main control, top to bottom. Returns the area of the main
// control, which a screen without one may draw in.
PixelRect ArrangeDialogControls(const Dialog& dialog, const Arrangement& arrangement);

}  // namespace wexa
