/*
 * Turns elapsed seconds into a fix on a closed, wavy loop around a centre. It has no state, so any
 * second can be asked for in any order.
 */
#include "receiver/walk.h"

#include <cmath>
#include <numbers>

namespace wexa {
namespace {

constexpr double kMetresPerDegree = 111'319.49;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kKmhPerMetrePerSecond = 3.6;
constexpr double kMetresPerRadian = 500;  // along the path, on average

struct Place {
  double east;
  double north;
  double height;
};

Place PlaceAt(double angle) {
  // The radius stays between 275 and 565 m. The angle's factors are whole numbers, so each turn
  // ends where it began.
  const double radius = 420 + 110 * std::sin(3 * angle) + 35 * std::sin(7 * angle + 1);
  return {radius * std::sin(angle), radius * std::cos(angle),
          180 + 40 * std::sin(2 * angle) + 8 * std::sin(9 * angle)};
}

}  // namespace

Walk WalkAround(double latitude, double longitude, double average_kmh) {
  const double radians_per_second = average_kmh / kKmhPerMetrePerSecond / kMetresPerRadian;
  const double metres_per_degree_east = kMetresPerDegree * std::cos(latitude * kRadiansPerDegree);
  return [=](double seconds) {
    const Place now = PlaceAt(seconds * radians_per_second);
    // Speed and course come from the last second's movement. At 0 this looks one second back, so
    // the walk starts already moving.
    const Place before = PlaceAt((seconds - 1) * radians_per_second);
    const double east = now.east - before.east;
    const double north = now.north - before.north;
    return SimulatedFix{
        .latitude = latitude + now.north / kMetresPerDegree,
        .longitude = std::remainder(longitude + now.east / metres_per_degree_east, 360),
        .altitude = now.height,
        .speed = std::hypot(east, north) * kKmhPerMetrePerSecond,
        .course = std::fmod(std::atan2(east, north) / kRadiansPerDegree + 360, 360),
    };
  };
}

}  // namespace wexa
