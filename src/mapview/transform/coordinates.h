#pragma once

#include <cmath>

#include "core/geo/half_turn.h"
#include "core/no_value.h"

namespace wexa {

struct HalfTurnPosition {
  HalfTurn Latitude = 0;
  HalfTurn Longitude = 0;

  bool operator==(const HalfTurnPosition&) const = default;
};

// Half-turns from the view centre in the rotated view: X to the right of the screen, Y upward.
struct ViewOffset {
  float X = 0;
  float Y = 0;
};

// A position rotated about latitude and longitude 0, with the cosine of the centre's latitude.
// Only fitting uses it.
struct RotatedPosition {
  double X = 0;
  double Y = 0;
};

// Half-turns on the ground from one position to another.
struct GroundOffset {
  float East = 0;
  float North = 0;

  float Length() const { return std::sqrt(East * East + North * North); }
};

inline float NorthOffset(HalfTurnPosition from, HalfTurnPosition to) {
  return static_cast<float>(to.Latitude - from.Latitude);
}

// Shortened by the cosine of the mean latitude, and the short way round.
inline float EastOffset(HalfTurnPosition from, HalfTurnPosition to) {
  return static_cast<float>(LongitudeStep(from.Longitude, to.Longitude) *
                            std::cos((to.Latitude + from.Latitude) * kPi / 2));
}

inline GroundOffset OffsetBetween(HalfTurnPosition from, HalfTurnPosition to) {
  return {EastOffset(from, to), NorthOffset(from, to)};
}

// A search radius in half-turns, from one in km of which 0 or less means no limit.
inline float SearchLimit(float radius_km) {
  return radius_km > 0 ? radius_km / kKmPerHalfTurnF : NoValue;
}

// Rounds half away from zero. Saturates far off screen, where the sum or difference of two
// coordinates still fits an int.
inline int ScreenRounding(float pixels) {
  constexpr int kLimit = 1 << 29;
  if (!(std::abs(pixels) < kLimit)) return pixels < 0 ? -kLimit : kLimit;
  return static_cast<int>(pixels < 0 ? pixels - 0.5f : pixels + 0.5f);
}

}  // namespace wexa
