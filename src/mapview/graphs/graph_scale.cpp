/*
 * Picks the step between grid lines from a length in pixels: distances take the rounding of the
 * scale bar, times the largest unit that rounds to a count other than 0.
 */
#include "mapview/graphs/graph_scale.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/time/day_stamp.h"
#include "mapview/transform/coordinates.h"
#include "mapview/transform/scale_bar.h"

namespace wexa {
namespace {

struct TimeUnit {
  double seconds;
  std::wstring_view format;
};

// From largest to smallest, since TimeScale takes the first that fits. The literal 0 in a format
// multiplies the count: 1200 s makes 2 units of 600 and the label 20mn.
constexpr TimeUnit kTimeUnits[] = {
    {kSecondsPerDay, L"%dJ"}, {3600, L"%dH"}, {600, L"%d0mn"}, {60, L"%dmn"}, {10, L"%d0sec"},
};

}  // namespace

GraphScale DistanceScale(float pixels_per_km, int length, Units units) {
  const RoundDistance distance = ScaleBarValue(pixels_per_km, length, units);
  return {distance.Metres / 1000.0, distance.Label};
}

GraphScale TimeScale(float pixels_per_day, int length) {
  const double seconds = length * kSecondsPerDay / pixels_per_day;
  for (const TimeUnit& unit : kTimeUnits) {
    const int count = ScreenRounding(static_cast<float>(seconds / unit.seconds));
    if (count != 0) return {count * unit.seconds / kSecondsPerDay, Sprintf(unit.format, count)};
  }
  // At least one second, so that the step is never 0.
  const int count = std::max(ScreenRounding(static_cast<float>(seconds)), 1);
  return {count / kSecondsPerDay, Sprintf(L"%dsec", count)};
}

}  // namespace wexa
