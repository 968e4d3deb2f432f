#include "app/storage/track_session.h"

#include "app/storage/track_files.h"
#include "app/storage/track_journal.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "platform/system/file_system.h"
#include "platform/ui/message_box.h"

namespace wexa {
namespace {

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

// A short file is still read: it may be what is left of a track, to be set aside before the exit
// writes over it.
void LoadSavedLayer(int layer) {
  const std::wstring path = TrackLayerFile(layer);
  const auto file = GetFileInfo(path);
  if (!file || (!file->is_folder && file->size == 0)) return;
  if (layer == kLiveLayer && HoldsATrack(*file) && !ContinuesPreviousTrack()) {
    return DeleteTrackLayer(layer);
  }
  SetAsideIfUnread(path, LoadTrackLayer(layer, path));
}

void RestoreTrackJournal() {
  if (!AskToKeepTrack(
          L"WexaVelmora did not finish properly. Would you like to restore the previous track?")) {
    return DeleteTrackLayer(kLiveLayer);
  }
  SetAsideIfUnread(TrackJournalFile(), ReplayTrackJournal());
  SaveTrackLayer(kLiveLayer);
}

}  // namespace

void LoadTracksAtStartup() {
  StateFlags.Set(JournalRestorePending, TrackJournalHoldsFixes());
  for (int layer = 0; layer < kTrackLayerCount; ++layer) LoadSavedLayer(layer);
  if (StateFlags.Has(JournalRestorePending)) RestoreTrackJournal();
}

void SaveTracksAtExit() {
  SaveTrackBackup();
  ArchiveTrack();
  for (int layer = 0; layer < kTrackLayerCount; ++layer) SaveTrackLayer(layer);
}

}  // namespace wexa
