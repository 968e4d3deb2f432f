/*
 * Converts between milliseconds since 1970 and calendar fields by the standard calendar types,
 * with no time zone involved. IsValid sends a record through both conversions and relies on what
 * comes back being different when a field was out of range.
 */
#include "platform/system/calendar.h"

#include <algorithm>
#include <chrono>

namespace wexa {
namespace {

namespace chrono = std::chrono;

// About 30,000 years either way: what the standard calendar can hold.
constexpr std::int64_t kCalendarReach = 950'000'000'000'000;

}  // namespace

CalendarTime ToCalendar(std::int64_t milliseconds) {
  const chrono::sys_time<chrono::milliseconds> moment{
      chrono::milliseconds(std::clamp(milliseconds, -kCalendarReach, kCalendarReach))};
  // Floor, not truncation, keeps the time of day from going negative before 1970: -1 gives 31
  // December 1969, 23:59:59.999.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {
      .year = static_cast<int>(date.year()),
      .month = static_cast<int>(static_cast<unsigned>(date.month())),
      .day = static_cast<int>(static_cast<unsigned>(date.day())),
      .hour = static_cast<int>(time.hours().count()),
      .minute = static_cast<int>(time.minutes().count()),
      .second = static_cast<int>(time.seconds().count()),
      .millisecond = static_cast<int>(time.subseconds().count()),
  };
}

// A day or hour past its range carries over instead of failing: 31 April counts as 1 May, and hour
// 24 as 0:00 of the next day.
std::int64_t ToMilliseconds(const CalendarTime& time) {
  const chrono::sys_days midnight = chrono::year(time.year) / time.month / time.day;
  const auto moment = midnight + chrono::hours(time.hour) + chrono::minutes(time.minute) +
                      chrono::seconds(time.second) + chrono::milliseconds(time.millisecond);
  return moment.time_since_epoch().count();
}

bool IsValid(const CalendarTime& time) { return ToCalendar(ToMilliseconds(time)) == time; }

}  // namespace wexa
