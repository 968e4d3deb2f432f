/*
 * Changes one setting for each action and announces the state that results. The text is chosen
 * from the flags read after the change, not from what the change was meant to do, so it reports
 * what really holds. Where a switch is barred or refused, kNotAvailable leaves the turn to the
 * next action of the chain.
 */
#include "app/keys/switch_actions.h"

#include "app/confirmations.h"
#include "app/main_window/full_screen.h"
#include "app/screens/settings/switches.h"
#include "app/services.h"
#include "tiles/net_map_manager.h"
#include "tiles/tile_thread.h"

namespace wexa {

ActionResult SwitchRecording() {
  ToggleRecording();
  return Announce(MainMapView->ModeFlags.Has(ModeRecording) ? L"Track: Activated"
                                                            : L"Track: Deactivated");
}

ActionResult SwitchTurningView() {
  ToggleTurningView();
  return Announce(MainMapView->DisplayFlags.Has(DisplayTurningView) ? L"View: turning"
                                                                    : L"View: North up");
}

ActionResult SwitchTrackColour() {
  const FullScreenPause pause;
  // When ChooseTrackColour returns false, the action still counts as done: no banner appears and
  // the chain stops.
  return ChooseTrackColour() ? Announce(L"Color changed") : ActionResult::kDone;
}

ActionResult SwitchZoomMode() {
  const MapView& view = *MainMapView;
  if (view.Navigation.IsNavigating()) return ActionResult::kNotAvailable;
  CycleZoomMode();
  // Manual zoom is tested first; only outside it does ModeSpeedZoom tell the proportional mode
  // from the automatic one.
  if (view.IsManualZoom()) return Announce(L"Manual Zoom");
  return Announce(view.ModeFlags.Has(ModeSpeedZoom) ? L"Zoom Proportional" : L"Auto Zoom");
}

ActionResult SwitchGps() {
  if (MainMapView->ViewState.Has(ViewDriftAlarm)) return ActionResult::kNotAvailable;
  ToggleGps();
  return Announce(ReceiverPort.GpsPortFlags.Has(GpsDeactivated) ? L"GPS Deactivated"
                                                                : L"GPS Activated");
}

ActionResult SwitchInternetMaps() {
  auto& flags = MainNetMapManager->DownloadFlags;
  if (flags.Has(DownloadMaps)) {
    flags.Clear(DownloadMaps);
    StopInternetThread();
    return Announce(L"Internet Maps: Deactivated");
  }
  // The question comes before any change, so a refusal leaves the flag clear and the thread
  // unstarted. Switching off, above, asks nothing.
  if (!ConfirmInternetUse(InternetMapsCostAccepted)) return ActionResult::kNotAvailable;
  flags.Set(DownloadMaps);
  StartInternetThread();
  return Announce(L"Internet Maps: Activated");
}

}  // namespace wexa
