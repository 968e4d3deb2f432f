#pragma once

#include <vector>

#include "platform/gfx/geometry.h"

namespace wexa {

struct DashboardCell {
  PixelRect Area;
  PixelRect Label;  // a strip along the top, which the value's area overlaps
  PixelRect Value;
};

struct DashboardLayout {
  std::vector<DashboardCell> Cells;
  PixelRect Back;
  PixelRect Sky;  // empty but on the navigation dashboard
};

// Three bands of one large cell and two small ones. "Back" takes the last place.
DashboardLayout LayoutFigures(PixelSize client);

// The compass, with five small cells and "Back" below or beside it.
DashboardLayout LayoutNavigation(PixelSize client);

}  // namespace wexa
