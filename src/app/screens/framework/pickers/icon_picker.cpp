/*
 * Shows the view's point icons in a grid, page by page, and ends when one is tapped. OnSize
 * computes the grid, on which paging, painting and tapping depend, and ShowPage keeps the page
 * within range and the buttons in step with it. The marked icon is ChosenIcon itself, so stepping
 * changes it at once, though RunIconPicker returns true just for a tap.
 */
#include "app/screens/framework/pickers/icon_picker.h"

#include <algorithm>

#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/pickers/icon_cell.h"
#include "core/globals/screen_factor.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "resources/dialogs/icon_picker.h"

namespace wexa {
namespace {

using namespace icon_picker;

// Times ScreenFactor.
constexpr int kGridTop = 40;
// Includes the 40 above the grid, which leaves 60 below it.
constexpr int kHeightOfControls = 100;

constexpr Colour kChosenOutline{255, 0, 0};

// Has no cell at all on a screen too small for one.
struct IconGrid {
  PixelPoint origin;
  // Not 0, because OnTap divides by it.
  int side = 1;
  int columns = 0;
  int rows = 0;

  int PerPage() const { return columns * rows; }
  // A grid without cells has page 0 alone, which avoids a division by zero. A negative icon counts
  // as the first.
  int PageOf(int icon) const { return PerPage() > 0 ? std::max(icon, 0) / PerPage() : 0; }
  PixelRect Cell(int index) const {
    return PixelRect::At(origin + PixelPoint{index % columns * side, index / columns * side},
                         {side, side});
  }
};

// One cell's width is kept free for the margins. A client 240 wide with cells of 24 gets 9
// columns, starting at (240 - 216) / 2 = 12.
IconGrid ComputeIconGrid(PixelSize client, int below_controls) {
  const int side = MainMapView->Metrics.IconCell;
  const int columns = std::max((client.width - side) / side, 0);
  const int top = std::max(kGridTop * ScreenFactor, below_controls);
  const int height = client.height - top - (kHeightOfControls - kGridTop) * ScreenFactor;
  return {{(client.width - side * columns) / 2, top}, side, columns, std::max(height / side, 0)};
}

class IconPickerDialogProc final : public DialogScreen {
 public:
  IconPickerDialogProc() : DialogScreen(kPreviousNextKeys) {}

 private:
  void OnSize() override {
    ArrangeDialogControls(*this, {.rows = {{{kOk}, {kCancel}}}});
    // The controls must have been arranged by now, as the grid starts below the page button.
    grid_ = ComputeIconGrid(ClientRect().Size(), Item(kNextPage).Rect().bottom + 1);
    ShowPage(grid_.PageOf(ChosenIcon));
  }

  void OnPaint(Canvas& canvas) override {
    canvas.Clear(kWhite);
    PaintIconGrid(canvas);
  }

  void PaintIconGrid(Canvas& canvas) const {
    const int first = page_ * grid_.PerPage();
    // The last page may be only partly filled.
    for (int icon = first; icon < std::min(first + grid_.PerPage(), count_); ++icon) {
      const bool chosen = icon == ChosenIcon;
      DrawIconCell(canvas, grid_.Cell(icon - first), icon, chosen ? kChosenOutline : kBlack,
                   chosen);
    }
  }

  void OnTap(PixelPoint point) override {
    const int column = (point.x - grid_.origin.x) / grid_.side;
    const int row = (point.y - grid_.origin.y) / grid_.side;
    if (column < 0 || column >= grid_.columns || row < 0 || row >= grid_.rows) return;
    // On page 1 of a grid with 7 columns and 5 rows, row 2 and column 3 give 35 + 14 + 3 = 52.
    const int icon = page_ * grid_.PerPage() + row * grid_.columns + column;
    if (icon >= count_) return;
    ChosenIcon = icon;
    End(kOk);
  }

  void OnStep(int step) override {
    // With an empty table the upper limit is -1. Taking the maximum last still gives 0, where a
    // clamp would have crossed limits.
    ChosenIcon = std::max(std::min(ChosenIcon + step, count_ - 1), 0);
    ShowPage(grid_.PageOf(ChosenIcon));
  }

  void OnCommand(int id) override {
    if (id == kPreviousPage) ShowPage(page_ - 1);
    if (id == kNextPage) ShowPage(page_ + 1);
  }

  // Only a tap counts as picking an icon.
  void OnOk() override { End(kCancelled); }

  void ShowPage(int page) {
    // Without icons this is page 0, so the range below stays valid.
    const int last = grid_.PageOf(count_ - 1);
    page_ = std::clamp(page, 0, last);
    Item(kPageText).SetText(last > 0 ? Sprintf(L"Page %d/%d", page_ + 1, last + 1) : L"");
    Item(kPreviousPage).Enable(page_ > 0);
    Item(kNextPage).Enable(page_ < last);
    Invalidate();
  }

  const int count_ = static_cast<int>(MainMapView->Points.Icons.PointIconTable.size());
  IconGrid grid_;
  int page_ = 0;
};

}  // namespace

bool RunIconPicker() { return RunDialog(kPortrait, IconPickerDialogProc{}) == kOk; }

}  // namespace wexa
