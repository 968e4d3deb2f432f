#pragma once

#include <atomic>

#include "core/no_value.h"

namespace wexa {

// Days since 2000-09-26 00:00 local time. Track files, the journal and the tile index hold it.
using DayStamp = double;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kMinutesPerDay = 1440.0;

// Now, to the whole second, as the wall clock shows it.
DayStamp GetLocalTimeDays();

// Now, to the whole second, on the run's clock: local time as the zone stood at the first call in
// the run. It never jumps at a change of summer time, so the receiver's fixes are stamped with it,
// and so is any moment that a span of time is measured from.
DayStamp GetRunTimeDays();

// The zone's offset that the run's clock keeps, in minutes, such that UTC = run time + offset: -120
// two hours ahead of UTC. It is taken at the first call, and kept in TakenZoneOffset.
int RunZoneOffsetMinutes();
inline std::atomic<int> TakenZoneOffset = NoValue;

// A moment as the wall clock there shows it, and the zone's offset then.
struct ZonedTime {
  DayStamp local = 0;
  int zone_offset = 0;  // minutes: UTC = local + offset
};

// Between the run's clock and the wall clock. While the zone is the one the run's clock keeps, the
// stamp comes back as it went.
ZonedTime ZoneRunTime(DayStamp run_time);
DayStamp ToRunTime(const ZonedTime& time);

}  // namespace wexa
