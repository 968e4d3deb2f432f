#pragma once

namespace wexa {

// WexaVelmora.wgp, the user's points: binary, or text with OldSavingFormat. Either form is read.
// Both clear PointsModified; a save that fails is shown, sets it again and returns false.
void LoadPointsFile();
bool SavePointsFile();

}  // namespace wexa
