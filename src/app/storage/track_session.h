#pragma once

#include "gps/gps_fix.h"

namespace wexa {

// How the five layers get from one run to the next.

// At start-up, before the receiver is opened: from now on until LoadTracksAtStartup has ended, the
// journal alone keeps its fixes, behind those of the previous run.
void HoldBackLiveTrack();

// Loads the layers, asks whether to continue the previous track or to restore the journal, and then
// adds the fixes that came meanwhile. What an answer of No clears becomes the backup.
void LoadTracksAtStartup();

// Writes the backup, the archive and the layers.
void SaveTracksAtExit();

// For the first fix of a run: the old track ended more than two hours before it, and is to be
// replaced by a new one.
bool BeginsNewTrack(const GpsFix& fix);

}  // namespace wexa
