#pragma once

namespace wexa {

// WexaVelmora.net: the settings of the internet maps and the index of the cached tiles. Both clear
// TileCacheModified.
void LoadTileCache();
void SaveTileCache();

}  // namespace wexa
