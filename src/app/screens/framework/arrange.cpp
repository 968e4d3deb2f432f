/*
 * Computes where controls go when a screen changes size. One layout is a grid of equally high
 * buttons; the other is a main control with a title and weighted rows below or beside it. For the
 * rows, PlaceRows cuts a strip into bands by height weight and PlaceRow cuts each band into cells
 * by width weight, both through Shares.
 */
#include "app/screens/framework/arrange.h"

#include <algorithm>

#include "core/device/adaptation.h"
#include "core/globals/screen_factor.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

// Times ScreenFactor.
constexpr int kLeastGridRowHeight = 40;
constexpr int kMostGridRowHeight = 56;

// For a 240-pixel screen.
constexpr int kTitleHeight = 18;
constexpr int kRowHeight = 36;
constexpr int kColumnWidth = 100;

// The weight of a plain row. A row with one cell of height weight 2 weighs 5, so beside a plain
// row it gets five eighths of the strip.
constexpr int kRowWeight = 3;

int HeightWeight(const LayoutRow& row) {
  int weight = kRowWeight;
  for (const LayoutCell& cell : row) weight += cell.height_weight;
  return weight;
}

// Cuts a length into consecutive shares that add up to it, less one pixel, without a gap.
class Shares {
 public:
  // The total is at least 1, so a row without cells, or with only zero weights, does not divide by
  // zero.
  Shares(int start, int length, int total_weight)
      : start_(start), length_(length - 1), total_(std::max(total_weight, 1)) {}

  // Returns where the next share starts.
  int Advance(int weight) {
    taken_ += weight;
    // Dividing the running sum, not each weight, keeps rounding errors from adding up. A length of
    // 101 with three weights of 1 gives ends at 33, 66 and 100.
    return start_ + length_ * taken_ / total_;
  }

 private:
  int start_;
  int length_;
  int total_;
  int taken_ = 0;
};

void PlaceRow(const Dialog& dialog, const LayoutRow& row, const PixelRect& band) {
  int total = 0;
  for (const LayoutCell& cell : row) total += cell.width_weight;
  Shares shares(band.left, band.Width(), total);
  PixelRect place{band.left, band.top, band.left, band.bottom};
  for (const LayoutCell& cell : row) {
    // A cell of weight 0 leaves `place` as it was and so covers its predecessor. As the first of a
    // row it would get no width.
    if (cell.width_weight > 0) {
      place.left = place.right;
      place.right = shares.Advance(cell.width_weight);
    }
    MoveInto(dialog.Item(cell.id), place);
  }
}

void PlaceRows(const Dialog& dialog, std::span<const LayoutRow> rows, const PixelRect& strip) {
  int total = 0;
  for (const LayoutRow& row : rows) total += HeightWeight(row);
  Shares shares(strip.top, strip.Height(), total);
  PixelRect band{strip.left, strip.top, strip.right, strip.top};
  for (const LayoutRow& row : rows) {
    band.top = band.bottom;
    band.bottom = shares.Advance(HeightWeight(row));
    PlaceRow(dialog, row, band);
  }
}

std::vector<int> ReadingOrder(const Arrangement& arrangement) {
  std::vector<int> ids;
  for (const int id : {arrangement.title, arrangement.main}) {
    if (id != 0) ids.push_back(id);
  }
  for (const LayoutRow& row : arrangement.rows) {
    for (const LayoutCell& cell : row) ids.push_back(cell.id);
  }
  return ids;
}

}  // namespace

bool IsLandscapeScreen() {
  const PixelSize screen = LayoutSize();
  return screen.width > screen.height;
}

void MoveInto(const Control& control, const PixelRect& place) {
  control.Move(place);
  // Measured after the move, because a control may keep its own height whatever it is given. With
  // 11 pixels to spare it is moved again, 5 lower.
  const int spare = place.Height() - control.Rect().Height();
  if (spare > 1) control.Move(place.Moved(0, spare / 2));
}

void LayoutButtonGrid(const Dialog& dialog, int top_offset, std::span<const int> buttons) {
  const int count = static_cast<int>(buttons.size());
  if (count == 0) return;
  const PixelRect client = dialog.ClientRect();
  const int height = client.Height() - 1 - top_offset;
  const auto row_height_with = [&](int columns) {
    // The number of rows is rounded up: 7 buttons in 3 columns take 3 rows.
    return height / ((count + columns - 1) / columns);
  };

  int columns = 1;
  // With a factor of 1, 8 buttons in 200 pixels would be 25 high in one column; two columns make
  // them 50, and the search stops. It ends at one row at the latest.
  while (columns < count && row_height_with(columns) < kLeastGridRowHeight * ScreenFactor)
    ++columns;
  const int row_height = std::min(row_height_with(columns), kMostGridRowHeight * ScreenFactor);

  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // A last row that is not full shares the whole width among its buttons: the fifth of 5 buttons
    // in 2 columns is as wide as the client area.
    const int width = client.Width() / std::min(columns, count - row * columns);
    const PixelPoint corner{i % columns * width, top_offset + row * row_height};
    dialog.Item(buttons[i]).Move(PixelRect::At(corner, {width, row_height}));
  }
}

PixelRect ArrangeDialogControls(const Dialog& dialog, const Arrangement& arrangement) {
  PixelRect area = dialog.ClientRect();
  area.right -= 1;
  area.bottom -= 2;

  PixelRect strip = area;
  if (arrangement.rows_at_right) {
    // The strip starts exactly where the main area now ends, as both take the reduced value.
    strip.left = area.right -= ScaleToScreen(kColumnWidth);
  } else {
    const int rows = static_cast<int>(arrangement.rows.size());
    // Each row adds the same height to the strip, but PlaceRows then divides the sum by weight, so
    // a heavy row grows at the cost of the others.
    strip.top = area.bottom -= ScaleToScreen(kRowHeight) * rows;
  }
  PlaceRows(dialog, arrangement.rows, strip);

  if (arrangement.title != 0) {
    // Comes after the strip is cut off, so that a title does not run over buttons at the right.
    area.top = ScaleToScreen(kTitleHeight);
    dialog.Item(arrangement.title).Move({0, 0, area.right, area.top});
  }
  if (arrangement.main != 0) dialog.Item(arrangement.main).Move(area);
  // Templates list their buttons as they lie below the main control, not beside it.
  if (arrangement.rows_at_right) {
    dialog.SetFocusOrder(ReadingOrder(arrangement));
  } else {
    // Undoes the order set for buttons at the right, should the same dialog be laid out again
    // after the screen has turned.
    dialog.ResetFocusOrder();
  }
  return area;
}

}  // namespace wexa
