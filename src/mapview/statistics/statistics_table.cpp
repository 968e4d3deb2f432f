/*
 * Holds the fixed rows of the statistics tree, each with its label and whether it belongs in an
 * exported description. A new table copies them into its items by position, so a row's place here
 * is its id for whoever writes its value. The values themselves start empty and are filled in
 * later.
 */
#include "mapview/statistics/statistics_table.h"

#include <iterator>

namespace wexa {
namespace {

// The label views a string literal, which lasts as long as the program, so items can keep the view
// without owning the text.
struct ItemDefinition {
  std::wstring_view label;
  bool exported;
};

// The order must match StatisticsItemId, and the rows that ValueWriter fills by offset from a
// first item must stay together. Leading dashes are structure, not text: "--at:" has depth 2 and
// the title "at:".
constexpr ItemDefinition kItems[] = {
    {L"First point", true},
    {L"-at:", true},
    {L"-Altitude:", true},
    {L"Last point", true},
    {L"-at:", true},
    {L"-Altitude:", true},
    {L"Time", true},
    {L"-Accumulated:", true},
    {L"-Total:", true},
    {L"-Stationary:", true},
    {L"Distance:", true},
    {L"Uneven", true},
    {L"-Total:", true},
    {L"-Amplitude:", true},
    {L"-Positive:", true},
    {L"--Distance:", true},
    {L"--Time:", true},
    {L"--Average speed:", true},
    {L"--Slope:", true},
    {L"-Negative:", true},
    {L"--Distance:", true},
    {L"--Time:", true},
    {L"--Average speed:", true},
    {L"--Slope:", true},
    {L"Speed", true},
    {L"-Current:", false},
    {L"-Average:", true},
    {L"-Average total:", true},
    {L"-Maxi:", true},
    {L"--at:", true},
    {L"-Climb speed:", false},
    {L"-Glide ratio:", false},
    {L"-Slope:", false},
    {L"Altitude", true},
    {L"-Current:", false},
    {L"-Maxi:", true},
    {L"--at:", true},
    {L"-Mini:", true},
    {L"--at:", true},
    {L"Signal", true},
    {L"-Current:", false},
    {L"-Average:", true},
    {L"Trace", true},
    {L"-Nb points:", true},
    {L"-Nb segments:", true},
    {L"Course:", false},
    {L"-Current:", false},
    {L"-Stabilized:", false},
    {L"Navigation", false},
    {L"-Current point", false},
    {L"--Course:", false},
    {L"--Distance:", false},
    {L"--Speed", false},
    {L"--Time:", false},
    {L"--Arriving at:", false},
    {L"-Next point", false},
    {L"--Course:", false},
    {L"--Relative course:", false},
    {L"--Distance:", false},
    {L"--Speed", false},
    {L"--Time:", false},
    {L"--Arriving at:", false},
    {L"-Last point", false},
    {L"--Course:", false},
    {L"--Relative course:", false},
    {L"--Distance:", false},
    {L"--Speed", false},
    {L"--Time:", false},
    {L"--Arriving at:", false},
    {L"Memory", false},
    {L"-Free:", false},
    {L"-Maps", false},
    {L"--Allocated:", false},
    {L"--Defined:", false},
    {L"-Points:", false},
    {L"Internet", false},
    {L"-Session", false},
    {L"--Nb of tuiles", false},
    {L"--Downloaded size", false},
    {L"-Cache", false},
    {L"--Nb of tuiles", false},
    {L"--Size", false},
};
// Catches a missing or an extra row, but not two rows swapped.
static_assert(std::size(kItems) == kStatisticsItemCount);

}  // namespace

StatisticsTable::StatisticsTable() {
  for (int id = 0; id < kStatisticsItemCount; ++id) {
    Items[id].Label = kItems[id].label;
    Items[id].Exported = kItems[id].exported;
  }
}

}  // namespace wexa
