#include "mapview/transform/scale_bar.h"

#include <algorithm>
#include <cmath>

namespace wexa {
namespace {

struct BarUnit {
  float per_metre;
  DistanceUnit label_unit;
};

// Miles are counted in thousandths, and give way to the small unit below a tenth.
BarUnit ChooseUnit(float metres, Units units) {
  if (units == Units::kMetric) return {1.0f, DistanceUnit::kAutomatic};
  const bool imperial = units == Units::kImperial;
  const float thousandths_per_metre = imperial ? kMilesPerKm : kNauticalMilesPerKm;
  if (metres * thousandths_per_metre >= 100) return {thousandths_per_metre, DistanceUnit::kLarge};
  return {imperial ? kFeetPerMetre : 1.0f, DistanceUnit::kSmall};
}

// At least 1. The small terms keep an exact power of ten from falling a decade short.
double RoundToOneDigit(double value) {
  const double exponent = std::trunc(std::log10(value) + 2e-6);
  const double decade = std::max(std::trunc(std::pow(10.0, exponent) + 1e-6), 1.0);
  return std::max(std::floor(value / decade + 0.5) * decade, 1.0);
}

}  // namespace

RoundDistance ScaleBarValue(float pixels_per_km, int length, Units units) {
  const float spanned = static_cast<float>(length) / pixels_per_km * 1000;
  const BarUnit unit = ChooseUnit(spanned, units);
  const auto metres =
      static_cast<float>(RoundToOneDigit(spanned * unit.per_metre)) / unit.per_metre;
  return {metres, FormatDistance(metres / 1000, units, unit.label_unit)};
}

}  // namespace wexa
