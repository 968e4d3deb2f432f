/*
 * Sums fixes and yields their mean, with longitude and course unwrapped first so that neither
 * breaks where its range ends.
 */
#include "mapview/tracks/track_averager.h"

#include <algorithm>

namespace wexa {

void TrackAverager::Add(const TrackSample& fix) {
  int course = fix.course;
  if (IsEmpty()) {
    AveragerFirstTime = AveragerLastTime = fix.time;
  } else if (const std::int64_t lead = course_ / count_ - course; lead > 180) {
    // After a course of 350, one of 10 trails the mean by 340 and counts as 370, so the sum is 720
    // and the mean 360.
    course += 360;
  } else if (lead < -180) {
    course -= 360;
  }

  // Each fix counts from the first, so that fixes on both sides of longitude 180 stay there.
  if (IsEmpty()) first_longitude_ = fix.longitude;
  ++count_;
  longitude_ += LongitudeStep(first_longitude_, fix.longitude);
  latitude_ += fix.latitude;
  speed_ += fix.speed;
  altitude_ += fix.altitude;
  signal_ += fix.signal;
  time_ += fix.time;
  course_ += course;
  AveragerFirstTime = std::min(AveragerFirstTime, fix.time);
  AveragerLastTime = std::max(AveragerLastTime, fix.time);
}

TrackSample TrackAverager::Mean() const {
  // The longitude sum holds steps from the first fix, so their mean is added back to it and
  // wrapped. The course is an integer division, which a count of 0 would break.
  return {.longitude = WrapLongitude(first_longitude_ + longitude_ / count_),
          .latitude = latitude_ / count_,
          .speed = static_cast<float>(speed_ / count_),
          .altitude = static_cast<float>(altitude_ / count_),
          .course = static_cast<int>(course_ / count_),
          .signal = static_cast<float>(signal_ / count_),
          .time = time_ / count_};
}

}  // namespace wexa
