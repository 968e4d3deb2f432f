#pragma once

#include <optional>

#include "mapview/transform/coordinates.h"

namespace wexa {

struct Leg {
  float Distance = 0;          // km
  std::optional<int> Bearing;  // degrees from north, 0 to 360; none over 5 m or less
};

Leg DistanceAndBearing(GroundOffset offset);

// Days to cover `km`. Nothing without a positive speed, or from four days on.
std::optional<float> TimeToGo(float km, float kmh);

}  // namespace wexa
