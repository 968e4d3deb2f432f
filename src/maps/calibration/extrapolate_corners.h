#pragma once

#include <array>
#include <optional>

#include "maps/calibration/calibration.h"

namespace wexa {

// A pixel of an image (y grows downward) whose position is known.
struct CalibrationPoint {
  PlanePoint pixel;
  LatLon position;
};

// Indexed by MapCorner.
using CalibrationPoints = std::array<CalibrationPoint, 4>;

// The positions of the corners of an image of that size: linear along the top and the bottom pair
// of points and between the two, converging where the points' sides converge. None when the points
// are degenerate.
std::optional<MapCorners> ExtrapolateCorners(const CalibrationPoints& points, int width,
                                             int height);

}  // namespace wexa
