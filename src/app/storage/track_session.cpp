#include "app/storage/track_session.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "app/storage/track_file_lock.h"
#include "app/storage/track_files.h"
#include "app/storage/track_journal.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "platform/system/file_system.h"
#include "platform/ui/message_box.h"

namespace wexa {
namespace {

// The journal's records that the previous run left.
std::optional<std::uint64_t> held_from;

// No deletes the track, so it is never the answer of Escape or of a shutdown.
bool AskToKeepTrack(std::wstring question) {
  return ShowMessageBox({std::move(question), L"Confirmation", BoxIcon::kQuestion,
                         BoxButtons::kYesNo, Answer::kYes}) == Answer::kYes;
}

// Fewer bytes than a point takes are no track to ask about.
bool HoldsATrack(const FileInfo& file) {
  constexpr std::uint64_t kLargestEmptyFile = 10;
  return file.is_folder || file.size > kLargestEmptyFile;
}

bool ContinuesPreviousTrack() {
  return StateFlags.Has(JournalRestorePending) || !MainMapView->ModeFlags.Has(ModeDeleteTrackAsk) ||
         AskToKeepTrack(L"Do you want to continue previous track?");
}

// "Take the previous track again" brings it back. Without a backup nothing is cleared.
void ClearLiveTrackIntoBackup() {
  if (SaveTrackBackup()) MainMapView->ClearTrackLayer(kLiveLayer);
}

// A short file is still read: it may be what is left of a track, to be set aside before the exit
// writes over it. True when the live track no longer matches its file and the journal.
bool LoadSavedLayer(int layer) {
  const std::wstring path = TrackLayerFile(layer);
  const auto file = GetFileInfo(path);
  if (!file || (!file->is_folder && file->size == 0)) return false;
  SetAsideIfUnread(path, LoadTrackLayer(layer, path));
  if (layer != kLiveLayer || !HoldsATrack(*file) || ContinuesPreviousTrack()) return false;
  ClearLiveTrackIntoBackup();
  return true;
}

void RestoreTrackJournal(std::uint64_t records) {
  const bool restore = AskToKeepTrack(
      L"WexaVelmora did not finish properly. Would you like to restore the previous track?");
  SetAsideIfUnread(TrackJournalFile(), ReplayTrackJournal(0, records));
  if (!restore) ClearLiveTrackIntoBackup();
}

// The fixes that came while the questions waited lie in the journal from `first` on. True when
// the two-hour rule has cleared the track before them.
bool TakeHeldFixes(std::uint64_t first) {
  if (!StateFlags2.Has(LiveTrackHeld)) return false;
  const TrackFileLock lock;
  const std::optional<GpsFix> first_fix = TrackJournalFix(first);
  const bool new_track = first_fix && BeginsNewTrack(*first_fix);
  if (new_track) MainMapView->ClearTrackLayer(kLiveLayer);
  ReplayTrackJournal(first);
  StateFlags2.Clear(LiveTrackHeld);
  return new_track;
}

}  // namespace

void HoldBackLiveTrack() {
  const TrackFileLock lock;
  held_from = TrackJournalRecords();
  StateFlags2.Set(LiveTrackHeld);
}

void LoadTracksAtStartup() {
  const std::uint64_t previous = std::exchange(held_from, {}).value_or(TrackJournalRecords());
  StateFlags.Set(JournalRestorePending, previous > 0);
  bool changed = false;
  for (int layer = 0; layer < kTrackLayerCount; ++layer) changed |= LoadSavedLayer(layer);
  if (StateFlags.Has(JournalRestorePending)) RestoreTrackJournal(previous);
  changed |= TakeHeldFixes(previous);
  if (changed || StateFlags.Has(JournalRestorePending)) SaveTrackLayer(kLiveLayer);
}

void SaveTracksAtExit() {
  SaveTrackBackup();
  ArchiveTrack();
  for (int layer = 0; layer < kTrackLayerCount; ++layer) SaveTrackLayer(layer);
}

bool BeginsNewTrack(const GpsFix& fix) {
  constexpr double kTwoHours = 1.0 / 12;
  if (!MainMapView->ModeFlags.Has(ModeDeleteTrackAutomatic) ||
      StateFlags.Has(JournalRestorePending)) {
    return false;
  }
  const auto last = MainMapView->LastTrackPoint();
  return last && fix.Time - ToRunTime({last->time, last->zone_offset}) > kTwoHours;
}

}  // namespace wexa
