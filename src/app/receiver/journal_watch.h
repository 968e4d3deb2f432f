#pragma once

#include "app/storage/track_journal.h"

namespace wexa {

// Hears how each append to the crash journal went, under the track-file lock. The first failure
// tells the user once that the track is no longer safe against a crash; the first success after
// failures saves the live track, which holds the fixes that the journal missed, and takes the
// notice down if it is still up.
void WatchJournal(WriteResult outcome);

}  // namespace wexa
