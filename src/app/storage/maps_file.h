#pragma once

namespace wexa {

// WexaVelmora.wgm, the list of calibrated maps. Both clear MapsModified; a save that fails is shown
// and sets it again, and returns false.
void LoadMapsFile();
bool SaveMapsFile();

}  // namespace wexa
