/*
 * Registers the map view, the colour table and the four download and cache counters, so that no
 * test sees counts from an earlier one.
 */
#include "mapview/map_view.h"
#include "mapview/paint/colour_table.h"
#include "mapview/statistics/tile_counters.h"
#include "support/fresh_globals.h"

namespace wexa {
namespace {

const bool kListed = ListGlobals(Layer::kMapview, [](GlobalTable& table) {
  table.Keep(MainMapView);
  table.Keep(ColourTable);
  table.Keep(NetDownloadCount);
  table.Keep(NetBytesReceived);
  table.Keep(NetTileCount);
  table.Keep(NetCachedBytes);
});

}  // namespace
}  // namespace wexa
