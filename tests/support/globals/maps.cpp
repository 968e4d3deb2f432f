/*
 * Registers three globals of the maps layer, whose values at start-up are given back before each
 * test.
 */
#include "maps/raster/map_memory.h"
#include "maps/raster_map.h"
#include "support/fresh_globals.h"

namespace wexa {
namespace {

const bool kListed = ListGlobals(Layer::kMaps, [](GlobalTable& table) {
  table.Keep(MapLoadPromptFlags);
  table.Keep(MapImageBytes);
  table.Keep(MapOutOfMemoryMark);
});

}  // namespace
}  // namespace wexa
