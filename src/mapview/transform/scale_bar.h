#pragma once

#include <string>

#include "core/geo/half_turn.h"
#include "core/units/units.h"

namespace wexa {

// A round distance, which the scale bar and the grid show.
struct ScaleBar {
  std::wstring Label;
  HalfTurn HalfTurns = 0;
  int Pixels = 0;
};

struct RoundDistance {
  float Metres = 0;
  std::wstring Label;
};

// The distance of one significant digit, in the user's units, nearest to what `length` pixels span.
RoundDistance ScaleBarValue(float pixels_per_km, int length, Units units);

}  // namespace wexa
