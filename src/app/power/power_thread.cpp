/*
 * Checks about once a second whether the display state still fits DisplayOff, and keeps the device
 * from idling. The thread never switches the display itself: it calls RequestDisplayOn, and the UI
 * thread does the rest.
 */
#include "app/power/power_thread.h"

#include "app/power/display.h"
#include "app/worker_thread.h"
#include "core/device/status.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "platform/system/clock.h"
#include "platform/system/power.h"

namespace wexa {
namespace {

constexpr int kCycleMs = 1000;
// A display may still report itself on for a while after it was told to go off.
constexpr int kDisplayGraceMs = 5000;

WorkerThread<StateFlag2> power_thread(StateFlags2, PowerThreadRunning, PowerThreadStop);

void OnResume() {
  if (!OptionFlags.Has(BacklightBySystem)) RequestDisplayOn();
}

void PowerThreadProc() {
  const ResumeWatcher resume_watcher(OnResume);
  std::int64_t last_seen_on = Ticks();
  while (!power_thread.IsStopping()) {
    const std::int64_t now = Ticks();
    if (!StateFlags.Has(DisplayOff)) {
      // Renewed while DisplayOff is clear, so the grace starts at the last such cycle: last seen
      // at 10000, a display that reports itself on counts only after 15000.
      last_seen_on = now;
    } else if (now > last_seen_on + kDisplayGraceMs && IsDisplayPowerOn()) {
      RequestDisplayOn();
    }
    if (!OptionFlags.Has(TurnOffBySystem)) ResetIdleTimer();
    power_thread.RestUntil(now + kCycleMs);
  }
}

}  // namespace

void StartPowerThread() { power_thread.Start(PowerThreadProc); }

void StopPowerThread() { power_thread.Stop(); }

}  // namespace wexa
