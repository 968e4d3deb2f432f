#pragma once

#include "core/time/day_stamp.h"
#include "platform/system/calendar.h"

namespace wexa {

// The calendar record of a stamp, to the nearest second; local time, like the stamp. A stamp
// beyond the years 1601 to 9999 is brought within them.
CalendarTime DaysToSystemTime(DayStamp stamp);

// The inverse.
DayStamp SystemTimeToDays(const CalendarTime& time);

}  // namespace wexa
