/*
 * Stores a sample in a track point and keeps its cached trigonometry and distances in step with
 * it. Set runs Normalize before the gap rule, because the rule reads the previous point's
 * DistanceToNext, which Normalize has just refreshed. A change to one point therefore also writes
 * to the point before it.
 */
#include "core/data/track_point.h"

#include <algorithm>
#include <cmath>

namespace wexa {
namespace {

constexpr float kLargestSignal = 100;

// A step is a gap when it is longer than five seconds of travel, and 50 m longer than the least
// distance between recorded points.
constexpr float kFiveSecondsAtOneKmh = 6.931445e-8f;
constexpr double kGapMarginKm = 0.05;

}  // namespace

void TrackPoint::Set(const TrackSample& sample, float minimum_gap_km) {
  Longitude = sample.longitude;
  Latitude = sample.latitude;
  Speed = sample.speed;
  Altitude = sample.altitude;
  Course = sample.course;
  Signal = sample.signal;
  MergedFixCount = sample.merged_fix_count;
  Style = sample.style;
  Time = sample.time;
  ZoneOffset = sample.zone_offset == NoValue ? RunZoneOffsetMinutes() : sample.zone_offset;
  Flags = sample.flags.value_or(Flags);
  Normalize();
  // A merged point or one that brings its own flags opens no new gap, but it still takes over a
  // gap already marked on the previous point.
  if (Previous) ApplyGapRule(MergedFixCount == 1 && !sample.flags, minimum_gap_km);
}

TrackSample TrackPoint::GetSample() const {
  return {Longitude,      Latitude, Speed, Altitude,   Course, Signal,
          MergedFixCount, Style,    Time,  ZoneOffset, Flags};
}

void TrackPoint::ApplyGapRule(bool may_open_gap, float minimum_gap_km) {
  if (may_open_gap) {
    // With a minimum of 0, the limit is 50 m at 18 km/h, where five seconds cover 25 m, and 100 m
    // at 72 km/h.
    const double longest_step =
        std::max<double>(kFiveSecondsAtOneKmh * std::max(Speed, Previous->Speed),
                         (minimum_gap_km + kGapMarginKm) / kKmPerHalfTurn);
    if (Previous->DistanceToNext > longest_step) Previous->Flags.Set(TrackGapAfter);
  }
  if (Previous->Flags.Has(TrackGapAfter)) Flags.Set(TrackGapBefore);
}

void TrackPoint::Normalize() {
  MergedFixCount = std::max(MergedFixCount, 1);
  // Written as a negation so that NaN, which fails every comparison, also becomes 0.
  if (!(Signal >= 0 && Signal <= kLargestSignal)) Signal = 0;
  LatitudeRadians = Latitude * kPi;
  CosLatitude = std::cos(LatitudeRadians);
  EastScaled = Longitude * CosLatitude;
  Course = NormaliseDegrees(Course);
  // The distances need the new LatitudeRadians, so they come after the caches.
  UpdateDistanceToNext();
  if (Previous) Previous->UpdateDistanceToNext();
}

void TrackPoint::UpdateDistanceToNext() {
  // Stays 0 for a last point, which has nothing to measure to.
  DistanceToNext = 0;
  if (!Next) return;
  const double mean_cos = std::cos((LatitudeRadians + Next->LatitudeRadians) / 2);
  const auto east = static_cast<float>(LongitudeStep(Next->Longitude, Longitude) * mean_cos);
  const auto north = static_cast<float>(Latitude - Next->Latitude);
  // Metres become half-turns here, so that the climb can be combined with the two horizontal
  // parts.
  const auto up = static_cast<float>((Altitude - Next->Altitude) / kMetresPerHalfTurn);
  DistanceToNext = std::sqrt(east * east + north * north + up * up);
}

}  // namespace wexa
