#pragma once

#include <array>
#include <cstdint>

#include "core/flags.h"
#include "mapview/graphs/graph_settings.h"

namespace wexa {

enum GraphModeFlag : std::uint32_t { GraphsOverTime = 0x1 };  // clear: over the distance

// What the graphics screen shows.
struct GraphChoices {
  Flags<GraphModeFlag> Mode;
  // The main graph, then the three behind it.
  std::array<GraphSeries, kGraphSeriesShown> Kinds = {GraphSeries::kAltitude};
};

inline GraphChoices GraphSelection;

}  // namespace wexa
