#include "app/screens/track/track_menu.h"

#include "app/screens/exchange/data_choosers.h"
#include "app/screens/exchange/export_dialogs.h"
#include "app/screens/exchange/import_dialogs.h"
#include "app/screens/framework/menu_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/track/delete_track.h"
#include "app/screens/track/layer_list.h"
#include "app/screens/track/load_track.h"
#include "app/screens/track/track_colour.h"
#include "app/storage/path_buffer.h"
#include "core/globals/state_flags.h"
#include "resources/dialogs/track_menu.h"

namespace wexa {
namespace {

using namespace track_menu;

void SaveTrack() {
  StateFlags.Set(ReturnToMap, ChooseTrackSaveFile() &&
                                  SaveTrackLayerFile(kLiveLayer, PathBuffer, TrackFileForm::kText));
}

void SaveAndDeleteTrack() {
  StateFlags.Set(ReturnToMap, ChooseTrackSaveFile() && MoveTrackToFile(PathBuffer));
}

void TakePreviousTrack() {
  if (TrackPointsIn(kLiveLayer) > 0 &&
      !Confirm(L"You're going to lose current track. Do you want to continue?")) {
    return;
  }
  StateFlags.Set(ReturnToMap, LoadAndKeepTrack(kLiveLayer, TrackBackupFile(), std::nullopt,
                                               TrackLoad::kReplace));
}

constexpr MenuButton kButtons[] = {
    {kLoad, RunLoadTrackDialog},
    {kPreviousTrack, TakePreviousTrack},
    {kSave, SaveTrack},
    {kSaveAndDelete, SaveAndDeleteTrack},
    {kDelete, RunDeleteTrackDialog},
    {kChangeColour, RunTrackColourDialog},
    {kImport, RunImportTrackDialog},
    {kExport, RunExportTrackDialog},
};

class TrackMenuDialogProc final : public MenuScreen {
 public:
  TrackMenuDialogProc() : MenuScreen(kButtons) {}
};

}  // namespace

void RunTrackMenu() { RunDialog(kPortrait, TrackMenuDialogProc{}); }

}  // namespace wexa
