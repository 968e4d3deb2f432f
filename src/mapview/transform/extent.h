#pragma once

#include <algorithm>
#include <cmath>

#include "mapview/transform/coordinates.h"

namespace wexa {

// The box, in rotated coordinates, whose middle auto zoom takes as the centre.
struct FitExtent {
  RotatedPosition Min{NoValue, NoValue};
  RotatedPosition Max{-NoValue, -NoValue};

  bool IsEmpty() const { return Min.X > Max.X; }
  RotatedPosition Middle() const { return {(Min.X + Max.X) / 2, (Min.Y + Max.Y) / 2}; }
  void Include(RotatedPosition position) {
    Min = {std::min(Min.X, position.X), std::min(Min.Y, position.Y)};
    Max = {std::max(Max.X, position.X), std::max(Max.Y, position.Y)};
  }
};

// How far from the centre, along each axis of the screen, the scale must reach.
struct ViewExtent {
  ViewOffset Reach;

  void Include(ViewOffset offset) {
    Reach = {std::max(Reach.X, std::abs(offset.X)), std::max(Reach.Y, std::abs(offset.Y))};
  }
};

}  // namespace wexa
