/*
 * Registers the tile layer's globals, among them each source's URL template, which is read and
 * restored through calls.
 */
#include "support/fresh_globals.h"
#include "tiles/net_map_manager.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

const bool kListed = ListGlobals(Layer::kTiles, [](GlobalTable& table) {
  table.Keep(MainNetMapManager);
  table.Keep(TileCacheFolder);
  table.Keep(TileCountryCode);
  table.Keep(RndCounter);
  for (int source = 0; source < kTileSourceCount; ++source) {
    // `source` is captured by value because the second function runs long after the loop has
    // ended.
    table.Keep([=] { return GetUrlTemplate(source); },
               [=](const UrlTemplate& url) { SetUrlTemplate(source, url); });
  }
});

}  // namespace
}  // namespace wexa
