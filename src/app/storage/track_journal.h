#pragma once

#include <string>

#include "app/storage/data_file.h"
#include "gps/gps_fix.h"

namespace wexa {

// The crash journal holds every fix that was recorded since the live track was last saved, so one
// that is not empty at start-up tells of a run that did not end properly.

std::wstring TrackJournalFile();

// These two need the track-file lock. A journal that cannot be written is done without.
void AppendToTrackJournal(const GpsFix& fix);
void TruncateTrackJournal();

bool TrackJournalHoldsFixes();

// Appends the journal's fixes to the live track, unless it ends with them already.
ReadOutcome ReplayTrackJournal();

}  // namespace wexa
