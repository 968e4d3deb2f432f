#include "core/time/day_stamp.h"

#include <cmath>
#include <cstdint>

#include "core/time/calendar_time.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

// 2000-09-26 00:00, in seconds since 1970.
constexpr std::int64_t kOrigin = std::int64_t{11226} * 86400;

constexpr DayStamp kYear1601 = -146000;
constexpr DayStamp kEndOfYear9999 = 2921670;

DayStamp ToDayStamp(std::int64_t milliseconds) {
  return static_cast<double>(milliseconds / 1000 - kOrigin) / kSecondsPerDay;
}

}  // namespace

DayStamp GetLocalTimeDays() { return ToDayStamp(LocalMilliseconds()); }

int CurrentZoneOffset() {
  int hours = TakenZoneOffset;
  if (hours == NoValue) TakenZoneOffset.compare_exchange_strong(hours, ZoneOffsetMinutes() / 60);
  return TakenZoneOffset;
}

CalendarTime DaysToSystemTime(DayStamp stamp) {
  const double days = std::fmin(std::fmax(stamp, kYear1601), kEndOfYear9999);
  return ToCalendar((std::llround(days * kSecondsPerDay) + kOrigin) * 1000);
}

DayStamp SystemTimeToDays(const CalendarTime& time) { return ToDayStamp(ToMilliseconds(time)); }

}  // namespace wexa
