#pragma once

namespace wexa {

// The rows of DashboardCells.
enum class Dashboard { kFirst = 0, kSecond = 1, kNavigation = 2 };

// A page of large figures. It ends on the map.
void RunDashboardDialog(Dashboard dashboard);

}  // namespace wexa
