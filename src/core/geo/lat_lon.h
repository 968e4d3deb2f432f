#pragma once

#include <cmath>

namespace wexa {

// Degrees on WGS84, south and west negative.
struct LatLon {
  double Latitude = 0;
  double Longitude = 0;
};

// False too for what is not a number.
inline bool IsOnGlobe(LatLon position) {
  return std::abs(position.Latitude) <= 90 && std::abs(position.Longitude) <= 180;
}

}  // namespace wexa
