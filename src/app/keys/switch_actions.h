#pragma once

#include "app/keys/action_result.h"

// The key actions that change a setting, and say what it has become.
namespace wexa {

ActionResult SwitchRecording();
ActionResult SwitchTurningView();
ActionResult SwitchTrackColour();
// Not while navigating.
ActionResult SwitchZoomMode();
// Not while the drift alarm is armed.
ActionResult SwitchGps();
// Not available when the user refuses the cost.
ActionResult SwitchInternetMaps();

}  // namespace wexa
