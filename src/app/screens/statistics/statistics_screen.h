#pragma once

#include <optional>

namespace wexa {

// The tree of all statistics, opened at its first item. It ends on the map.
void RunStatisticsDialog();

// The same tree as a chooser, opened at `item`, or at the top when that names none.
std::optional<int> ChooseStatisticsItem(int item);

}  // namespace wexa
