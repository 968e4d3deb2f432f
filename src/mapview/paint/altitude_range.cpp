#include "mapview/paint/altitude_range.h"

#include <algorithm>
#include <cmath>

#include "mapview/tracks/track_layer.h"

namespace wexa {

AltitudeRange AltitudeRangeOf(const TrackLayer& track, Units units) {
  const double step = units == Units::kImperial ? 100.0 / kFeetPerMetre : 50.0;
  const float highest = track.Sums().HighestAltitude();
  const float lowest = track.Sums().LowestAltitude();
  // Rounded down below the sea too, so that the lowest point lies within the band. Adding zero
  // turns a -0 into 0.
  const double low_steps = std::floor(lowest / step + 0.000001) + 0.0;
  const double high_steps = std::max({std::trunc(highest / step + 0.999999), low_steps + 1, 1.0});
  return {static_cast<float>(low_steps * step), static_cast<float>(high_steps * step)};
}

}  // namespace wexa
