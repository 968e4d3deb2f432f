#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wexa {

struct BatteryState {
  std::optional<int> percent;  // nothing without a battery
  bool on_external_power = true;
};

// Cheap enough for every paint: a reading is kept for a second.
BatteryState ReadBatteryState();

// A fresh reading from a host folder laid out like /sys/class/power_supply.
BatteryState ReadBatteryState(const std::string& supplies_folder);

// In bytes.
struct MemoryState {
  std::uint64_t total = 0;
  std::uint64_t available = 0;
};

MemoryState ReadMemoryState();

}  // namespace wexa
