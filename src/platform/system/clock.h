#pragma once

#include <cstdint>

#include "platform/system/calendar.h"

// The device clock is the host's clock plus an offset. Everything here may be called from any
// thread. To wait for a time or a request, see waiting.h.
namespace wexa {

// Monotonic milliseconds since some moment in the past; always above zero.
std::int64_t Ticks();

// Milliseconds since 1970-01-01 00:00, in UTC and in the local zone.
std::int64_t UtcMilliseconds();
std::int64_t LocalMilliseconds();

CalendarTime UtcTime();
CalendarTime LocalTime();

// UTC minus local time, now, daylight saving included: -120 two hours ahead of UTC.
int ZoneOffsetMinutes();
// The same at another moment, given in UTC milliseconds since 1970.
int ZoneOffsetMinutesAt(std::int64_t utc);

// Moves the offset, never the host's clock. False, and no change, when `time` is not valid.
bool SetUtcTime(const CalendarTime& time);

// A pause that nothing cuts short.
void SleepFor(std::int64_t milliseconds);

// Where time comes from, when it is not the host.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual std::int64_t Ticks() const = 0;
  virtual std::int64_t UtcMilliseconds() const = 0;
  virtual int ZoneOffsetMinutesAt(std::int64_t utc) const = 0;
  // May jump ahead in place of a `SleepFor`, and says whether it did.
  virtual bool SkipSleep(std::int64_t milliseconds) = 0;
};

// Null is the host again. Clears the offset. The source must outlive the threads that read it.
void ReplaceClock(ClockSource* source);
bool IsClockReplaced();

// How many of the host's milliseconds to block before comparing `Ticks()` with `deadline` again;
// 0 once it is reached. Short under a replaced clock, which may jump at any moment.
std::int64_t BlockingTimeUntil(std::int64_t deadline);

}  // namespace wexa
