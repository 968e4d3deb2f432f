#pragma once

#include <cmath>
#include <numbers>

namespace wexa {

// An angle, or a distance on the ground, in which 1.0 is 180 degrees.
using HalfTurn = double;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegreesPerHalfTurn = 180.0;
inline constexpr double kKmPerHalfTurn = 20037.508342789;
inline constexpr double kMetresPerHalfTurn = 20037508.0;

// For the results that are defined in single precision.
inline constexpr float kKmPerHalfTurnF = static_cast<float>(kKmPerHalfTurn);

constexpr double DegreesToRadians(double degrees) { return degrees * kPi / kDegreesPerHalfTurn; }
constexpr double RadiansToDegrees(double radians) { return radians * kDegreesPerHalfTurn / kPi; }

// The same longitude, from -1 to 1.
inline HalfTurn WrapLongitude(HalfTurn longitude) {
  return std::abs(longitude) <= 1 ? longitude : std::remainder(longitude, 2.0);
}

// The east-west step from one longitude to another, the short way round: from -1 to 1. Every
// distance and bearing takes it, so that one across longitude 180 is not most of the way round.
inline HalfTurn LongitudeStep(HalfTurn from, HalfTurn to) { return WrapLongitude(to - from); }

// The same direction, from 0 to 359.
constexpr int NormaliseDegrees(int degrees) { return (degrees % 360 + 360) % 360; }

}  // namespace wexa
