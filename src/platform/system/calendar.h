#pragma once

#include <cstdint>

namespace wexa {

struct CalendarTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const CalendarTime& other) const = default;
};

// Between a calendar record and milliseconds since 1970-01-01 00:00 of the same zone.
CalendarTime ToCalendar(std::int64_t milliseconds);
std::int64_t ToMilliseconds(const CalendarTime& time);

// False for a 31st of April, a 25th hour and the like.
bool IsValid(const CalendarTime& time);

}  // namespace wexa
