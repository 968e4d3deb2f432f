#include "core/time/day_stamp.h"

#include <cmath>
#include <cstdint>

#include "core/time/calendar_time.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

// 2000-09-26 00:00, in seconds since 1970.
constexpr std::int64_t kOrigin = std::int64_t{11226} * 86400;

constexpr std::int64_t kMillisecondsPerMinute = 60'000;
constexpr DayStamp kYear1601 = -146000;
constexpr DayStamp kEndOfYear9999 = 2921670;

DayStamp ToDayStamp(std::int64_t milliseconds) {
  return static_cast<double>(milliseconds / 1000 - kOrigin) / kSecondsPerDay;
}

}  // namespace

DayStamp GetLocalTimeDays() { return ToDayStamp(LocalMilliseconds()); }

DayStamp GetRunTimeDays() {
  return ToDayStamp(UtcMilliseconds() - RunZoneOffsetMinutes() * kMillisecondsPerMinute);
}

int RunZoneOffsetMinutes() {
  int minutes = TakenZoneOffset;
  if (minutes == NoValue) TakenZoneOffset.compare_exchange_strong(minutes, ZoneOffsetMinutes());
  return TakenZoneOffset;
}

ZonedTime ZoneRunTime(DayStamp run_time) {
  const int run_offset = RunZoneOffsetMinutes();
  const double utc_seconds = (run_time + run_offset / kMinutesPerDay) * kSecondsPerDay;
  if (!std::isfinite(utc_seconds)) return {run_time, run_offset};
  const auto utc = std::llround(std::fmin(std::fmax(utc_seconds, kYear1601 * kSecondsPerDay),
                                          kEndOfYear9999 * kSecondsPerDay)) +
                   kOrigin;
  const int offset = ZoneOffsetMinutesAt(utc * 1000);
  if (offset == run_offset) return {run_time, offset};
  return {run_time + (run_offset - offset) / kMinutesPerDay, offset};
}

DayStamp ToRunTime(const ZonedTime& time) {
  const int run_offset = RunZoneOffsetMinutes();
  if (time.zone_offset == run_offset) return time.local;
  return time.local + (time.zone_offset - run_offset) / kMinutesPerDay;
}

CalendarTime DaysToSystemTime(DayStamp stamp) {
  const double days = std::fmin(std::fmax(stamp, kYear1601), kEndOfYear9999);
  return ToCalendar((std::llround(days * kSecondsPerDay) + kOrigin) * 1000);
}

DayStamp SystemTimeToDays(const CalendarTime& time) { return ToDayStamp(ToMilliseconds(time)); }

}  // namespace wexa
