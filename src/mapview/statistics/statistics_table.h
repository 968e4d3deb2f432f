#pragma once

#include <array>
#include <string>
#include <string_view>

#include "mapview/statistics/section_summary.h"
#include "mapview/statistics/statistics_item.h"

namespace wexa {

struct StatisticsItem {
  std::wstring_view Label;  // its leading dashes give its depth in the tree
  std::wstring Value;       // empty for a heading and for what is not known
  bool Expanded = true;     // kept by the statistics screen
  bool Exported = false;    // part of the description of an exported track

  int Depth() const { return static_cast<int>(Label.find_first_not_of(L'-')); }
  std::wstring_view Title() const { return Label.substr(Depth()); }
};

// What MapView::ComputeStatistics found last. UI thread only.
struct StatisticsTable {
  StatisticsTable();

  std::array<StatisticsItem, kStatisticsItemCount> Items;  // by StatisticsItemId
  SectionSummary Summary;
};

}  // namespace wexa
