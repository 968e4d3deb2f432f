#pragma once

namespace wexa {

// WexaVelmora.wgm, the list of calibrated maps. Both clear MapsModified.
void LoadMapsFile();
void SaveMapsFile();

}  // namespace wexa
