/*
 * Tells the time from the host or from a ClockSource put in its place, and waits by the same
 * clock. UTC is that clock plus `clock_offset`, and local time is derived from UTC. Ticks leaves
 * the offset out, so setting the date does not disturb a wait.
 */
#include "platform/system/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace wexa {
namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;
constexpr std::int64_t kLongestBlock = 3'600'000;
constexpr std::int64_t kLongestBlockOnReplacedClock = 2;

std::atomic<ClockSource*> replacement = nullptr;
std::atomic<std::int64_t> clock_offset = 0;

template <typename Clock>
std::int64_t HostNow() {
  return std::chrono::floor<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

std::int64_t UtcWithoutOffset() {
  // Loaded once, so that the null test and the call use the same source even if it is replaced in
  // between.
  const ClockSource* source = replacement;
  return source ? source->UtcMilliseconds() : HostNow<std::chrono::system_clock>();
}

}  // namespace

int ZoneOffsetMinutesAt(std::int64_t utc) {
  if (const ClockSource* source = replacement) return source->ZoneOffsetMinutesAt(utc);
  const std::time_t seconds = utc / 1000;
  std::tm local{};
  // tm_gmtoff counts seconds east of UTC, hence the minus: 7200 becomes -120.
  return localtime_r(&seconds, &local) ? static_cast<int>(-local.tm_gmtoff / 60) : 0;
}

std::int64_t Ticks() {
  const ClockSource* source = replacement;
  // The 1 keeps the result above zero even if the steady clock reads 0.
  return source ? source->Ticks() : HostNow<std::chrono::steady_clock>() + 1;
}

std::int64_t UtcMilliseconds() { return UtcWithoutOffset() + clock_offset; }

std::int64_t LocalMilliseconds() {
  const std::int64_t utc = UtcMilliseconds();
  return utc - ZoneOffsetMinutesAt(utc) * kMillisecondsPerMinute;
}

CalendarTime UtcTime() { return ToCalendar(UtcMilliseconds()); }

CalendarTime LocalTime() { return ToCalendar(LocalMilliseconds()); }

int ZoneOffsetMinutes() { return ZoneOffsetMinutesAt(UtcMilliseconds()); }

bool SetUtcTime(const CalendarTime& time) {
  if (!IsValid(time)) return false;
  // Measured without the present offset, so a second setting replaces the first instead of adding
  // to it.
  clock_offset = ToMilliseconds(time) - UtcWithoutOffset();
  return true;
}

void SleepFor(std::int64_t milliseconds) {
  if (ClockSource* source = replacement; source && source->SkipSleep(milliseconds)) return;
  const std::int64_t deadline = Ticks() + milliseconds;
  // Each pause may be shorter than what remains, so the clock is asked again until the deadline is
  // reached; zero or less does not block.
  while (const std::int64_t pause = BlockingTimeUntil(deadline)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  }
}

void ReplaceClock(ClockSource* source) {
  replacement = source;
  // The old offset was measured against the former clock.
  clock_offset = 0;
}

bool IsClockReplaced() { return replacement != nullptr; }

std::int64_t BlockingTimeUntil(std::int64_t deadline) {
  const std::int64_t now = Ticks();
  if (deadline <= now) return 0;
  return std::min(deadline - now, replacement ? kLongestBlockOnReplacedClock : kLongestBlock);
}

}  // namespace wexa
