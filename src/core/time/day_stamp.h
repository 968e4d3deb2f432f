#pragma once

#include <atomic>

#include "core/no_value.h"

namespace wexa {

// Days since 2000-09-26 00:00 local time. Track files, the journal and the tile index hold it.
using DayStamp = double;

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr double kSecondsPerDay = 86400.0;

// Now, to the whole second.
DayStamp GetLocalTimeDays();

// The current zone's offset in whole hours, such that UTC = local time + offset. It is taken once
// in a run, at the first call, and kept in TakenZoneOffset.
int CurrentZoneOffset();
inline std::atomic<int> TakenZoneOffset = NoValue;

}  // namespace wexa
