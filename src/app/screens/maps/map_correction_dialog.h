#pragma once

namespace wexa {

// Shifts and widens a map or a group of maps, given as a selection of the MapCollection. True when
// a correction was applied, which ends on the map.
bool RunMapCorrectionDialog(int selection);

}  // namespace wexa
