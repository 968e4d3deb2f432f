#pragma once

#include <cstdint>

namespace wexa {

// Switches the display. Unless the backlight is left to the system, it goes with the display.
void SetDisplayPower(bool on, bool keep_backlight);
bool IsDisplayPowerOn();

struct BatteryStatus {
  int percent = 100;  // also 100 when the level is unknown
  bool on_external_power = false;
};

BatteryStatus GetBatteryStatus();

// In bytes.
std::uint64_t GetAvailableMemory();

}  // namespace wexa
