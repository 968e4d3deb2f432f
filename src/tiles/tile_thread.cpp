/*
 * Keeps one thread that hands the centre and scale of the map view to the tile manager, turn after
 * turn, with a pause of kTurnMs between turns and no fetching while the display is off. Starting
 * and stopping share the thread's handle, its wakeup and two state flags.
 */
#include "tiles/tile_thread.h"

#include <thread>

#include "core/drawing/busy_banner.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "platform/system/process.h"
#include "platform/system/waiting.h"
#include "platform/ui/screen.h"
#include "tiles/net_map_manager.h"

namespace wexa {
namespace {

constexpr int kTurnMs = 250;

ProgramThread TileThreadHandle;
Wakeup stop_wakeup;

// A manual zoom that follows the GPS will not zoom in by itself.
bool WantsFinerCentre(const MapView& view) {
  const auto& modes = view.ModeFlags;
  return !modes.Has(ModeFollowGps) || modes.Has(ModeZoomToMap) || modes.Has(ModeSpeedZoom);
}

struct ViewAim {
  double latitude;
  double longitude;
  float scale;
};

// Under the view lock, so that the centre is never half of one the UI thread is moving.
ViewAim AimOf(const MapView& view) {
  const auto lock = view.LockView();
  return {view.Transform.CentreLatitudeDegrees, view.Transform.CentreLongitudeDegrees,
          view.GetEffectiveScale()};
}

void TileThreadProc(NetMapManager& manager, const MapView& view) {
  while (!StateFlags2.Has(TileThreadStop)) {
    if (!StateFlags.Has(DisplayOff)) {
      const ViewAim aim = AimOf(view);
      if (manager.Update(aim.latitude, aim.longitude, aim.scale, WantsFinerCentre(view))) {
        manager.RefreshExpired();
      }
    }
    stop_wakeup.WaitFor(kTurnMs);
  }
}

}  // namespace

void StartInternetThread() {
  NetMapManager& manager = *MainNetMapManager;
  if (!manager.DownloadFlags.Has(DownloadMaps)) return StopInternetThread();
  manager.Restart();
  if (TileThreadHandle.IsRunning()) return;

  // Clears the abort and the wakeup that an earlier stop left behind, before the new thread can
  // see them.
  manager.ClearAbort();
  stop_wakeup.Clear();
  StateFlags2.Set(TileThreadRunning);
  TileThreadHandle.Start(TileThreadProc, std::ref(manager), std::cref(*MainMapView));
}

void StopInternetThread() {
  if (MainMapView != nullptr) MainMapView->SetNetActivity(Activity::kNone);
  if (!TileThreadHandle.IsRunning()) return;

  const BusyBanner banner(L"Closing Internet...");
  const WaitCursor wait_cursor;
  // The flag comes before the abort and the wakeup: a thread woken first could still find it clear
  // and begin another turn.
  StateFlags2.Set(TileThreadStop);
  MainNetMapManager->Abort();
  stop_wakeup.Raise();
  TileThreadHandle.Join();
  // Only after Join. Were TileThreadStop cleared earlier, the loop could miss it and run on, with
  // Join still waiting.
  StateFlags2.Clear(TileThreadRunning);
  StateFlags2.Clear(TileThreadStop);
}

}  // namespace wexa
