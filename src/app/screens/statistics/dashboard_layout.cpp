/*
 * Computes the rectangles of the dashboards from the client size alone. Grid turns that size into
 * bands and into large and small cells, by orientation. Both layouts place their cells with it,
 * and then give the last place to the "Back" button.
 */
#include "app/screens/statistics/dashboard_layout.h"

#include "core/globals/screen_factor.h"

namespace wexa {
namespace {

constexpr int kBands = 3;
constexpr int kNavigationPlaces = 6;
constexpr int kLabelHeight = 8;  // times ScreenFactor

// A portrait client of 240 by 320 has bands of 106, large cells of 240 by 70 and small ones of 120
// by 35. In landscape the large height is rounded down to an even number, so that two small cells
// stack to exactly that height. A square client counts as portrait.
struct Grid {
  explicit Grid(PixelSize client)
      : landscape(client.width > client.height),
        band(client.height / kBands),
        large(landscape ? PixelSize{2 * client.width / 3, band / 2 * 2}
                        : PixelSize{client.width, 2 * band / 3}),
        small{large.width / 2, large.height / 2} {}

  // The order matters: each member is computed from those above it.
  bool landscape;
  int band;
  PixelSize large;
  PixelSize small;
};

DashboardCell LargeCell(const PixelRect& area) {
  return {area, {area.left, area.top, area.right, area.top + kLabelHeight * ScreenFactor}, area};
}

DashboardCell SmallCell(const PixelRect& area) {
  DashboardCell cell = LargeCell(area);
  // Moves the value down by half the label strip: with a ScreenFactor of 2 the strip is 16 pixels
  // high and the value starts at 8.
  cell.Value.top += cell.Label.Height() / 2;
  return cell;
}

// Needs at least one cell. The place added last becomes "Back", so the nine places of
// LayoutFigures leave eight cells.
DashboardLayout WithBackInLastPlace(DashboardLayout layout) {
  layout.Back = layout.Cells.back().Area;
  layout.Cells.pop_back();
  return layout;
}

}  // namespace

DashboardLayout LayoutFigures(PixelSize client) {
  const Grid grid(client);
  DashboardLayout layout;
  for (int band = 0; band < kBands; ++band) {
    const PixelRect large = PixelRect::At({0, band * grid.band}, grid.large);
    layout.Cells.push_back(LargeCell(large));
    for (const int place : {0, 1}) {
      // In landscape the small cells stack to the right of the large one; in portrait they stand
      // side by side below it.
      const PixelPoint corner = grid.landscape
                                    ? PixelPoint{large.right, large.top + place * grid.small.height}
                                    : PixelPoint{place * grid.small.width, large.bottom};
      layout.Cells.push_back(SmallCell(PixelRect::At(corner, grid.small)));
    }
  }
  return WithBackInLastPlace(layout);
}

DashboardLayout LayoutNavigation(PixelSize client) {
  const Grid grid(client);
  const auto [width, height] = grid.small;
  DashboardLayout layout;
  layout.Sky = {0, 0, grid.large.width, grid.landscape ? client.height : 2 * grid.band};
  for (int place = 0; place < kNavigationPlaces; ++place) {
    // In landscape the six places form one column beside the sky. In portrait they fill rows of
    // two, so place 3 lands in the second column of the second row.
    const PixelPoint corner =
        grid.landscape ? PixelPoint{layout.Sky.right, place * height}
                       : PixelPoint{place % 2 * width, layout.Sky.bottom + place / 2 * height};
    layout.Cells.push_back(SmallCell(PixelRect::At(corner, grid.small)));
  }
  return WithBackInLastPlace(layout);
}

}  // namespace wexa
