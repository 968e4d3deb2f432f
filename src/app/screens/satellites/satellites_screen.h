#pragma once

namespace wexa {

// Stays until the user leaves it, or asks it to wait for a fix.
void RunSatellitesScreen();

// Closes by itself at the first valid position, and then sets ReturnToMap.
void RunSatellitesScreenUntilFix();

}  // namespace wexa
