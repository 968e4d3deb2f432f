/*
 * Switches single options directly on the global map view and receiver port, with no state of its
 * own, and marks the configuration as modified. Most functions just flip or pass on a setting, but
 * ToggleGps also stops the GPS thread and starts the GPS again around the change.
 */
#include "app/screens/settings/switches.h"

#include "app/receiver/gps_control.h"
#include "app/screens/framework/pickers/colour_picker.h"
#include "app/services.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"

namespace wexa {

void ToggleRecording() {
  MapView& view = *MainMapView;
  // The gap comes first, or a fix could be recorded ahead of it.
  if (!view.ModeFlags.Has(ModeRecording)) view.MarkTrackGap(kLiveLayer);
  view.ModeFlags.Toggle(ModeRecording);
  StateFlags.Set(ConfigModified);
}

void ToggleTurningView() {
  MainMapView->SetTurningView(!MainMapView->DisplayFlags.Has(DisplayTurningView));
  StateFlags.Set(ConfigModified);
}

// The present mode is read from two flags. Without ModeFollowGps the next mode is manual, with it
// but without ModeSpeedZoom proportional, and with both auto.
void CycleZoomMode() {
  MapView& view = *MainMapView;
  if (!view.ModeFlags.Has(ModeFollowGps)) {
    view.SetManualZoom();
  } else if (!view.ModeFlags.Has(ModeSpeedZoom)) {
    view.SetProportionalZoom();
  } else {
    view.SetAutoZoom();
  }
  StateFlags.Set(ConfigModified);
}

// ChosenColour carries the style into the picker and back out, so a cancelled picker leaves
// NewPointStyle untouched.
bool ChooseTrackColour() {
  ChosenColour = MainMapView->Tracks.NewPointStyle;
  if (!RunColourPicker(ColourUse::kLine)) return false;
  MainMapView->Tracks.NewPointStyle = ChosenColour;
  StateFlags.Set(ConfigModified);
  return true;
}

// The thread is stopped before the flag changes. `on_switched` runs after the change, so a caption
// taken from GpsSwitchCaption there already shows the new state.
bool ToggleGps(const std::function<void()>& on_switched) {
  StopGpsThread();
  ReceiverPort.GpsPortFlags.Toggle(GpsDeactivated);
  StateFlags.Set(ConfigModified);
  if (on_switched) on_switched();

  StateFlags.Set(GpsRestarting);
  const bool started = StartGps(GpsRetry::kOneAttempt);
  StateFlags.Clear(GpsRestarting);
  return started;
}

std::wstring_view GpsSwitchCaption() {
  return ReceiverPort.GpsPortFlags.Has(GpsDeactivated) ? L"GPS: Deactivated" : L"GPS: Activated";
}

}  // namespace wexa
