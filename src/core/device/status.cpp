#include "core/device/status.h"

#include <algorithm>
#include <atomic>

#include "platform/system/device_status.h"
#include "platform/system/power.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

std::atomic<bool> display_is_on = true;

}  // namespace

void SetDisplayPower(bool on, bool keep_backlight) {
  if (!keep_backlight) HoldBacklight(on);
  SetScreenBlank(!on);
  display_is_on = on;
}

bool IsDisplayPowerOn() { return display_is_on; }

BatteryStatus GetBatteryStatus() {
  const BatteryState battery = ReadBatteryState();
  return {std::clamp(battery.percent.value_or(100), 0, 100), battery.on_external_power};
}

std::uint64_t GetAvailableMemory() { return ReadMemoryState().available; }

}  // namespace wexa
