/*
 * Keeps the newest GPS fix and derives climb, glide and approach speeds from histories of earlier
 * ones. Apply feeds the histories, replaces the stored values and then derives the climb, all
 * under one hold of the lock. Readers get a copy from Values, or ask the histories for an approach
 * speed, under the same lock.
 */
#include "mapview/fix/live_fix.h"

#include <cmath>

#include "core/data/track_point.h"
#include "gps/gps_fix.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

// The histories count seconds: fixes that come faster than this do not enter them.
constexpr DayStamp kShortestSampleInterval = 0.9 / kSecondsPerDay;
// A tenth of a second, the span that must be exceeded before a climb is divided by it.
constexpr float kShortestClimbMinutes = 1.0f / 600;
constexpr float kLeastGlideMetres = 1.0f;

int HistorySizeOr(int seconds, int fallback) {
  return seconds >= 1 && seconds <= LiveFix::kMaxHistorySize ? seconds : fallback;
}

}  // namespace

LiveFix::LiveFix() {
  glide_.MergeNearSamples = true;
  SetApproachHistorySize(kDefaultApproachHistorySize);
  SetClimbSpeedPeriod(kDefaultClimbSpeedPeriod);
}

void LiveFix::Apply(const GpsFix& fix) {
  const std::lock_guard lock(LiveFixLock);
  // Compares with the time of the previous fix, so it has to come before values_ is replaced. A
  // fix with the same or an earlier time does not enter the histories either.
  if (fix.Time > values_.Time + kShortestSampleInterval) FeedHistories(fix);
  // The fields not named here, VerticalSpeed and GlideRatio, fall back to 0, unknown, until
  // DeriveClimb sets them again.
  values_ = {.HasPosition = true,
             .IsCurrent = true,
             .Latitude = fix.Latitude,
             .Longitude = fix.Longitude,
             .Course = NormaliseDegrees(fix.Course),
             .Speed = fix.Speed,
             .Signal = fix.Signal,
             .Altitude = fix.Altitude,
             .Time = fix.Time};
  fix_ticks_ = Ticks();
  DeriveClimb();
}

// Called with the lock held, as is DeriveClimb. Neither may take it, since the mutex is not
// recursive.
void LiveFix::FeedHistories(const GpsFix& fix) {
  const HalfTurn longitude = fix.Longitude / kDegreesPerHalfTurn;
  const HalfTurn latitude = fix.Latitude / kDegreesPerHalfTurn;
  route_approach_.Add(longitude, latitude, fix.Time);
  point_approach_.Add(longitude, latitude, fix.Time);
  climb_.Add(longitude, latitude, fix.Altitude, fix.Time);
  glide_.Add(longitude, latitude, fix.Altitude, fix.Time);
}

void LiveFix::DeriveClimb() {
  if (const AltitudeChange climb = climb_.GetChange(); climb.minutes > kShortestClimbMinutes) {
    values_.VerticalSpeed = climb.altitude / climb.minutes;
  }
  if (const AltitudeChange glide = glide_.GetChange();
      std::abs(glide.altitude) > kLeastGlideMetres) {
    // The sign comes from the altitude: a distance of 500 over a change of -50 gives -10. The
    // check above also keeps the divisor from being zero.
    values_.GlideRatio = glide.distance / glide.altitude;
  }
}

void LiveFix::MarkLost() {
  const std::lock_guard lock(LiveFixLock);
  values_.IsCurrent = false;
}

LiveFixValues LiveFix::Values() const {
  const std::lock_guard lock(LiveFixLock);
  LiveFixValues values = values_;
  // Only the copy is marked as lost. The stored values change in Apply and MarkLost alone.
  if (Ticks() > fix_ticks_ + kFixLifeMs) values.IsCurrent = false;
  return values;
}

float LiveFix::RouteApproachSpeed(HalfTurnPosition target) const {
  const std::lock_guard lock(LiveFixLock);
  return route_approach_.GetApproachSpeed(target.Longitude, target.Latitude);
}

float LiveFix::PointApproachSpeed(HalfTurnPosition target) const {
  const std::lock_guard lock(LiveFixLock);
  return point_approach_.GetApproachSpeed(target.Longitude, target.Latitude);
}

void LiveFix::RestartRouteApproach() {
  const std::lock_guard lock(LiveFixLock);
  // The point history goes on, so approach speeds to points are not interrupted by a new route
  // target.
  route_approach_.Clear();
}

int LiveFix::ApproachHistorySize() const {
  const std::lock_guard lock(LiveFixLock);
  // Both approach histories are resized together, so either one can answer.
  return route_approach_.Capacity();
}

void LiveFix::SetApproachHistorySize(int seconds) {
  const int size = HistorySizeOr(seconds, kDefaultApproachHistorySize);
  const std::lock_guard lock(LiveFixLock);
  route_approach_.Resize(size);
  point_approach_.Resize(size);
}

void LiveFix::SetClimbSpeedPeriod(int seconds) {
  const int size = HistorySizeOr(seconds, kDefaultClimbSpeedPeriod);
  const std::lock_guard lock(LiveFixLock);
  // The size is stored after the fallback: a request for 0 seconds leaves 30 here.
  ClimbSpeedPeriod = size;
  climb_.Resize(size);
  glide_.Resize(size);
}

}  // namespace wexa
