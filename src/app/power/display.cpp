/*
 * Switches the display in two steps: a request arms a short timer, and the switch itself runs
 * later and keeps DisplayOff in line with it.
 */
#include "app/power/display.h"

#include "app/main_window/banner.h"
#include "app/main_window/redraw.h"
#include "app/soft_timers.h"
#include "core/device/status.h"
#include "core/globals/map_task_request.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"

namespace wexa {
namespace {

// Long enough for the key or pen that asked to be released.
constexpr int kSwitchDelayMs = 200;

}  // namespace

void RequestDisplayOff() { SetSoftTimer(MainWindow, DisplayOffTimer, kSwitchDelayMs); }

void RequestDisplayOn() { SetSoftTimer(MainWindow, DisplayOnTimer, kSwitchDelayMs); }

void SwitchDisplayOff() {
  if (StateFlags.Has(DisplayOff)) return;
  ShowStatusMessage(L".Power Off.");
  // Asked before DisplayOff is set, because RequestRedraw invalidates nothing while that flag is
  // on.
  RequestRedraw();
  StateFlags.Set(DisplayOff);
  SetDisplayPower(false, OptionFlags.Has(BacklightBySystem));
}

void SwitchDisplayOn() {
  if (!StateFlags.Has(DisplayOff)) return;
  SetDisplayPower(true, OptionFlags.Has(BacklightBySystem));
  // Cleared before the redraw below for the same reason: with the flag still set, no paint would
  // follow.
  StateFlags.Clear(DisplayOff);
  UpdateMapTaskRequest(MapTaskLoad);
  ShowStatusMessage(L".Power On.");
  RequestRedraw();
}

}  // namespace wexa
