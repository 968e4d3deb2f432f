#pragma once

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

// The same direction, from 0 to 359.
constexpr int NormaliseDegrees(int degrees) { return (degrees % 360 + 360) % 360; }

}  // namespace wexa
