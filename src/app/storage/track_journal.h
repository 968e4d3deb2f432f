#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app/storage/data_file.h"
#include "gps/gps_fix.h"

namespace wexa {

// The crash journal holds every fix that was recorded since the live track was last saved, so one
// that is not empty at start-up tells of a run that did not end properly.

std::wstring TrackJournalFile();

// These two need the track-file lock.
WriteResult AppendToTrackJournal(const GpsFix& fix);
void TruncateTrackJournal();

// The whole records; a torn one at the end is the next append's to overwrite.
std::uint64_t TrackJournalRecords();
std::optional<GpsFix> TrackJournalFix(std::uint64_t record);

// Appends the journal's fixes from `first` on, and before `end`, to the live track, unless it ends
// with the last of them already.
ReadOutcome ReplayTrackJournal(std::uint64_t first = 0,
                               std::uint64_t end = std::numeric_limits<std::uint64_t>::max());

}  // namespace wexa
