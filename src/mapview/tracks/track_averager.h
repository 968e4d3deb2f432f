#pragma once

#include <cstdint>

#include "core/data/track_point.h"

namespace wexa {

// Running sums of the fixes that fell too near the live track's last point to become points.
class TrackAverager {
 public:
  bool IsEmpty() const { return count_ == 0; }
  void Clear() { *this = TrackAverager(); }
  void Add(const TrackSample& fix);

  // Position, speed, altitude, course, signal and time. Not while empty.
  TrackSample Mean() const;
  DayStamp FirstTime() const { return AveragerFirstTime; }
  DayStamp LastTime() const { return AveragerLastTime; }

 private:
  int count_ = 0;
  HalfTurn first_longitude_ = 0;
  HalfTurn longitude_ = 0;  // east of the first
  HalfTurn latitude_ = 0;
  double speed_ = 0;
  double altitude_ = 0;
  double signal_ = 0;
  DayStamp time_ = 0;
  std::int64_t course_ = 0;  // unwrapped, so that 350 and 10 average to north
  DayStamp AveragerFirstTime = 0;
  DayStamp AveragerLastTime = 0;
};

}  // namespace wexa
