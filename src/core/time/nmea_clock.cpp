#include "core/time/nmea_clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

constexpr std::size_t kDigits = 6;

std::optional<std::array<int, 3>> ReadDigitPairs(std::string_view field) {
  field = field.substr(0, kDigits);
  if (std::count_if(field.begin(), field.end(), IsDigit<char>) != kDigits) return std::nullopt;
  const auto pair = [field](int i) { return (field[2 * i] - '0') * 10 + (field[2 * i + 1] - '0'); };
  return std::array{pair(0), pair(1), pair(2)};
}

int ReadMilliseconds(std::string_view fraction) {
  if (!fraction.starts_with('.')) return 0;
  return static_cast<int>(std::min(std::round(ScanDouble(fraction).value_or(0) * 1000), 999.0));
}

}  // namespace

void SetClockFromNmeaTime(std::string_view field) {
  const auto pairs = ReadDigitPairs(field);
  if (!pairs) return;
  CalendarTime time = UtcTime();
  time.hour = (*pairs)[0];
  time.minute = (*pairs)[1];
  time.second = (*pairs)[2];
  time.millisecond = ReadMilliseconds(field.substr(kDigits));
  SetUtcTime(time);
}

void SetDateFromNmeaDate(std::string_view field) {
  const auto pairs = ReadDigitPairs(field);
  if (!pairs || field.size() != kDigits) return;
  CalendarTime time = UtcTime();
  time.day = (*pairs)[0];
  time.month = (*pairs)[1];
  time.year = time.year / 100 * 100 + (*pairs)[2];
  SetUtcTime(time);
}

}  // namespace wexa
