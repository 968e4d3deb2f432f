#pragma once

#include <optional>

#include "mapview/transform/coordinates.h"

namespace wexa {

class Point;

struct Leg {
  float Distance = 0;          // km
  std::optional<int> Bearing;  // degrees from north, 0 to 360; none over 5 m or less
};

Leg DistanceAndBearing(GroundOffset offset);

// Days to cover `km`. Nothing without a positive speed, or from four days on.
std::optional<float> TimeToGo(float km, float kmh);

// Sets the point's TimeToGo from its Distance, when there is such a time.
void UpdateTimeToGo(Point& point, float kmh);

}  // namespace wexa
