/*
 * Reads battery and memory figures from the text files that Linux exposes. The battery reading is
 * shared by all callers under a lock and renewed once it is stale, while memory is read afresh at
 * each call.
 */
#include "platform/system/device_status.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <string_view>

#include "platform/system/clock.h"
#include "platform/system/host_names.h"

namespace wexa {
namespace {

// A battery's level moves slowly, and the map, which shows it, is drawn every second.
constexpr std::int64_t kBatteryReadingLifeMs = 5000;
constexpr std::uint64_t kKibibyte = 1024;

// Stops at the first character that is not a digit, so the newline or unit after a figure does no
// harm. Text without a number gives nothing, which callers can tell from 0.
std::optional<std::uint64_t> FirstNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  std::uint64_t value = 0;
  if (std::from_chars(text.begin(), text.end(), value).ec != std::errc()) return std::nullopt;
  return value;
}

std::uint64_t MemoryFigure(std::string_view figures, std::string_view label) {
  const std::size_t start = figures.find(label);
  if (start == std::string_view::npos) return 0;
  // The kernel's "kB" here means 1024 bytes: "MemTotal: 2048 kB" gives 2,097,152. A missing label
  // or number gives 0.
  return FirstNumber(figures.substr(start + label.size())).value_or(0) * kKibibyte;
}

}  // namespace

BatteryState ReadBatteryState(const std::string& supplies_folder) {
  std::uint64_t percent_sum = 0;
  std::uint64_t batteries = 0;
  bool charger_online = false;
  bool discharging = false;
  for (const std::string& supply : HostFolderEntries(supplies_folder)) {
    const auto attribute = [&](const char* name) {
      return ReadHostText(supplies_folder + '/' + supply + '/' + name);
    };
    if (attribute("scope").starts_with("Device")) continue;  // a mouse, a headset
    if (!attribute("type").starts_with("Battery")) {
      charger_online |= FirstNumber(attribute("online")).value_or(0) != 0;
    } else if (const auto percent = FirstNumber(attribute("capacity"))) {
      percent_sum += std::min<std::uint64_t>(*percent, 100);
      ++batteries;
      discharging |= attribute("status").starts_with("Discharging");
    }
  }
  if (batteries == 0) return {};
  // The plain mean, rounded down: 80 and 51 give 65. With no charger seen online, power still
  // counts as external unless some battery says it is discharging, so a full one qualifies.
  return {static_cast<int>(percent_sum / batteries), charger_online || !discharging};
}

BatteryState ReadBatteryState() {
  static std::mutex mutex;
  static BatteryState reading;
  static std::int64_t stale_at = 0;
  const std::lock_guard lock(mutex);
  // Ticks is above zero, so the initial 0 makes the first call read.
  if (Ticks() >= stale_at) {
    reading = ReadBatteryState("/sys/class/power_supply");
    stale_at = Ticks() + kBatteryReadingLifeMs;
  }
  return reading;
}

MemoryState ReadMemoryState() {
  const std::string figures = ReadHostText("/proc/meminfo");
  return {MemoryFigure(figures, "MemTotal:"), MemoryFigure(figures, "MemAvailable:")};
}

}  // namespace wexa
