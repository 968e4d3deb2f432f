#include "app/receiver/journal_watch.h"

#include "app/storage/track_files.h"
#include "core/globals/state_flags.h"
#include "mapview/tracks/track_state.h"
#include "platform/ui/message_box.h"

namespace wexa {
namespace {

constexpr std::wstring_view kDiskFullNotice =
    L"The disk is full: the track is no longer safe against a crash. Make room on the disk to "
    L"keep it safe again.";
constexpr std::wstring_view kJournalNotice =
    L"The temporary folder cannot be written: the track is no longer safe against a crash.";

StandingBox NoticeOf(std::wstring_view text) {
  return StandingBox({.text = std::wstring(text), .caption = L"Error!", .icon = BoxIcon::kWarning});
}

// Posted: the receiver's thread never waits for an answer.
StandingBox disk_full_notice = NoticeOf(kDiskFullNotice);
StandingBox journal_notice = NoticeOf(kJournalNotice);

bool failing = false;  // under the track-file lock

}  // namespace

void WatchJournal(WriteResult outcome) {
  if (outcome != WriteResult::kWritten) {
    if (!failing) (outcome == WriteResult::kNoRoom ? disk_full_notice : journal_notice).Raise();
    failing = true;
    return;
  }
  if (!failing) return;
  failing = false;
  // The track is safe again: a notice that is still up has nothing more to say.
  disk_full_notice.Lower();
  journal_notice.Lower();
  // At start-up the live track does not hold the journal's fixes yet.
  if (!StateFlags2.Has(LiveTrackHeld)) SaveTrackLayer(kLiveLayer);
}

}  // namespace wexa
