/*
 * Turns ground offsets into distances and bearings, and distances and speeds into travel times in
 * days.
 */
#include "mapview/route/distance_and_bearing.h"

#include <algorithm>
#include <cmath>

#include "core/data/point.h"

namespace wexa {
namespace {

constexpr float kFiveMetres = 2.495320e-7f;
constexpr float kLongestTimeToGo = 4;

}  // namespace

Leg DistanceAndBearing(GroundOffset offset) {
  const float length = offset.Length();
  Leg leg{.Distance = length * kKmPerHalfTurnF};
  if (length > kFiveMetres) {
    const double angle =
        std::acos(std::clamp(static_cast<double>(offset.North) / length, -1.0, 1.0));
    // The arc cosine covers only the eastern half, so western offsets are mirrored: due west gives
    // 90, then 270 degrees. Rounding makes 359.6 into 360.
    leg.Bearing =
        static_cast<int>(std::lround(RadiansToDegrees(offset.East < 0 ? 2 * kPi - angle : angle)));
  }
  return leg;
}

std::optional<float> TimeToGo(float km, float kmh) {
  // The negated test also catches NaN.
  if (kmh == NoValue || !(kmh > 0)) return std::nullopt;
  const float days = km / kmh / 24;
  return days < kLongestTimeToGo ? std::optional(days) : std::nullopt;
}

void UpdateTimeToGo(Point& point, float kmh) {
  // Without a new time the old one stays.
  point.TimeToGo = TimeToGo(point.Distance, kmh).value_or(point.TimeToGo);
}

}  // namespace wexa
