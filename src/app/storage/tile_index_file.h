#pragma once

namespace wexa {

// WexaVelmora.net: the settings of the internet maps and the index of the cached tiles. Both clear
// TileCacheModified; loading sets it again when it took in tile files that the index lacked.
void LoadTileCache();
void SaveTileCache();

}  // namespace wexa
