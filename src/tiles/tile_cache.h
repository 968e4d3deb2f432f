#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tiles/tile_address.h"

namespace wexa {

inline constexpr std::wstring_view kDefaultTileCacheFolder = L"\\WexaNetMaps";

// Empty for the root. Changed on the UI thread, under the tile manager's lock.
inline std::wstring TileCacheFolder{kDefaultTileCacheFolder};

// folder\source\level\row\column.jpg
std::wstring TileCachePath(const TileAddress& tile);

struct CachedTileFile {
  TileAddress Address;
  std::uint64_t Size = 0;
};

// The tile files below the cache folder, by their paths. No link is followed.
std::vector<CachedTileFile> ListCachedTiles();

// Deletes the tile files below the cache folder, and the folders that this leaves empty. The user
// chose the folder and may keep anything in it: nothing else is touched, and no link is followed.
void DeleteCachedTiles();

}  // namespace wexa
