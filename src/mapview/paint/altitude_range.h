#pragma once

#include "core/units/units.h"

namespace wexa {

class TrackLayer;

// The two scales of the altitude band, in metres. The highest is always above the lowest.
struct AltitudeRange {
  float Lowest = 0;
  float Highest = 0;
};

// The altitudes of the track as of its last sums, widened to steps of 50 m or 100 ft. The paint
// sums the live track before it draws.
AltitudeRange AltitudeRangeOf(const TrackLayer& track, Units units);

}  // namespace wexa
