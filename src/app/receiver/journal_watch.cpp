#include "app/receiver/journal_watch.h"

#include "app/screens/framework/message_boxes.h"
#include "app/storage/track_files.h"
#include "core/globals/state_flags.h"
#include "mapview/tracks/track_state.h"

namespace wexa {
namespace {

constexpr std::wstring_view kDiskFullNotice =
    L"The disk is full: the track is no longer safe against a crash. Make room on the disk to "
    L"keep it safe again.";
constexpr std::wstring_view kJournalNotice =
    L"The temporary folder cannot be written: the track is no longer safe against a crash.";

bool failing = false;  // under the track-file lock

}  // namespace

void WatchJournal(WriteResult outcome) {
  if (outcome != WriteResult::kWritten) {
    // Posted: the receiver's thread never waits for an answer.
    if (!failing) ShowError(outcome == WriteResult::kNoRoom ? kDiskFullNotice : kJournalNotice);
    failing = true;
    return;
  }
  if (!failing) return;
  failing = false;
  // At start-up the live track does not hold the journal's fixes yet.
  if (!StateFlags2.Has(LiveTrackHeld)) SaveTrackLayer(kLiveLayer);
}

}  // namespace wexa
