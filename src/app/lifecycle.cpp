#include "app/lifecycle.h"

#include "app/main_window/banner.h"
#include "app/main_window/full_screen.h"
#include "app/main_window/pen_input.h"
#include "app/main_window/redraw.h"
#include "app/power/power_thread.h"
#include "app/receiver/gps_control.h"
#include "app/screens/main/about.h"
#include "app/services.h"
#include "app/settings/folders.h"
#include "app/settings/key_action_table.h"
#include "app/soft_timers.h"
#include "app/storage/data_file.h"
#include "app/storage/program_data.h"
#include "app/storage/track_session.h"
#include "core/files/folders.h"
#include "core/globals/map_task_request.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_thread.h"
#include "platform/system/device_folder.h"
#include "platform/system/power.h"
#include "platform/system/process.h"
#include "tiles/http_request.h"
#include "tiles/net_tile.h"
#include "tiles/tile_thread.h"

namespace wexa {
namespace {

ProgramThread map_thread;

void StopMapThread() {
  UpdateMapTaskRequest(MapTaskQuit);
  map_thread.Join();
}

void ShowFirstView() {
  ShowButtons();
  RefreshView();
  const bool ok_opens_menu = KeyActionTable[ActionKey::kOk].front() == KeyAction::kMainMenu;
  ShowStatusMessage(ok_opens_menu ? L"Button OK\nto display main menu"
                                  : L"Click on screen\nto display main menu");
  const auto lock = MainMapView->LockView();
  MainMapView->AnimateZoomAndRotation(/*jump=*/true);
}

// The receiver is read from the start, behind the splash screen and the questions about the
// previous track, which wait for nobody: until those are answered its fixes go to the journal
// alone.
void OpenReceiver() {
  HoldBackLiveTrack();
  StartGps(GpsRetry::kThreeAttempts);
}

void LoadAndOpenReceiver() {
  LoadStartupData(OpenReceiver);
  StateFlags.Clear(Initialising);
}

}  // namespace

RunObjects::RunObjects(const PixelRect& client) : view_(client) {
  view_.ProgramFolder = kDeviceProgramFolder;
  view_.LoadPointIcons();
  view_.MapsLoaded = RequestRedraw;
  MainMapView = &view_;
  MainNetMapManager = &tiles_;
  tiles_.IndexChanged = SaveSoon;
  ProgramTempFolder = Sprintf(L"%s\\%s", kDeviceTempFolder, ProgramName);
  CreateDirectoryPath(ProgramTempFolder);
  LoadInternetLibraries(ProgramName);
  InitNetTiles(ProgramTempFolder);
  DashboardSkyView.CompassOnly = true;
}

RunObjects::~RunObjects() {
  MainNetMapManager = nullptr;
  MainMapView = nullptr;
}

void StartUp() {
  StartTimerThread();
  StartPowerThread();
  RunSplashScreen(LoadAndOpenReceiver);
  // A request to close can end the splash screen before it has loaded anything.
  if (StateFlags.Has(Initialising)) return;
  LoadTracksAtStartup();
  ShowFirstView();
  map_thread.Start(MapTaskThreadProc);
  StartInternetThread();
  SetFullScreen(true);
  RequestRedraw();
}

void ShutDown() {
  MainMapView->Painting.MarkerScreenY = NoValue;
  StopTimerThread();
  StopPowerThread();
  StopGpsThread();
  // Nothing was loaded, so there is nothing to save, and every file stays as it is.
  if (StateFlags.Has(Initialising)) return;
  StopInternetThread();
  StopMapThread();
  const DiskFullToldOnce told_once;
  SaveModifiedData(SaveScope::kEverything);
  SaveTracksAtExit();
  HoldBacklight(false);
}

}  // namespace wexa
