#pragma once

namespace wexa {

// WexaVelmora.net: the settings of the internet maps and the index of the cached tiles. Both clear
// TileCacheModified; loading sets it again when it took in tile files that the index lacked, and a
// save that fails is shown, sets it again and returns false.
void LoadTileCache();
bool SaveTileCache();

}  // namespace wexa
