#pragma once

#include <array>

namespace wexa {

inline constexpr int kDashboardCount = 3;  // the last one is the navigation dashboard
inline constexpr int kCellsPerDashboard = 8;
inline constexpr int kEmptyCell = -1;

// For each dashboard, the statistics item that each of its cells shows.
using DashboardTable = std::array<std::array<int, kCellsPerDashboard>, kDashboardCount>;

inline constexpr DashboardTable kDefaultDashboardCells = {{
    {25, 26, 28, 34, 37, 35, 10, 7},
    {25, 17, 22, 7, 16, 21, 10, 26},
    {46, 50, 51, 53, 25, kEmptyCell, kEmptyCell, kEmptyCell},
}};

inline DashboardTable DashboardCells = kDefaultDashboardCells;

}  // namespace wexa
