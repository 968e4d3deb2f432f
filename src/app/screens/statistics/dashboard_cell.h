#pragma once

#include <string>

#include "app/screens/statistics/dashboard_layout.h"
#include "mapview/statistics/statistics_table.h"
#include "platform/gfx/canvas.h"

namespace wexa {

// The item's title after those of its ancestors, which are cut short once the text grows long.
std::wstring DashboardLabel(const StatisticsTable& table, int item);

// On a cleared canvas. A number that names no item leaves the cell empty.
void DrawDashboardCell(Canvas& canvas, const DashboardCell& cell, const StatisticsTable& table,
                       int item, Colour foreground);

}  // namespace wexa
