#pragma once

namespace wexa {

// WexaVelmora.wgp, the user's points: binary, or text with OldSavingFormat. Either form is read.
// Both clear PointsModified.
void LoadPointsFile();
void SavePointsFile();

}  // namespace wexa
