#pragma once

#include <string>

#include "core/units/units.h"

namespace wexa {

// The spacing of a graph's grid lines, in km or in days, with its label.
struct GraphScale {
  double Step = 0;
  std::wstring Label;
};

// A round distance, or a round time, near what `length` pixels span.
GraphScale DistanceScale(float pixels_per_km, int length, Units units);
GraphScale TimeScale(float pixels_per_day, int length);

}  // namespace wexa
