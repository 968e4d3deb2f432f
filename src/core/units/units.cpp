#include "core/units/units.h"

#include <algorithm>
#include <cmath>

#include "core/no_value.h"
#include "core/text/format.h"

namespace wexa {
namespace {

// Below this many miles, of either kind, a distance is shown in the small unit.
constexpr float kSmallDistance = 0.1f;

std::wstring FormatMetricDistance(float km) {
  if (km < 1) return Sprintf(L"%0.0fm", km * 1000);
  return Sprintf(km < 10 ? L"%0.2fkm" : km < 100 ? L"%0.1fkm" : L"%0.0fkm", km);
}

bool WantsLargeUnit(float miles, DistanceUnit unit) {
  return unit == DistanceUnit::kAutomatic ? miles >= kSmallDistance : unit == DistanceUnit::kLarge;
}

std::wstring FormatImperialDistance(float km, DistanceUnit unit) {
  const float miles = km * kMilesPerKm;
  if (!WantsLargeUnit(miles, unit)) {
    return Sprintf(L"%0.0fft", miles / kMilesPerKm * kFeetPerMetre * 1000);
  }
  if (miles < 1) return Sprintf(L"%0.3fmi", miles);
  return Sprintf(miles < 10 ? L"%0.2fmi" : miles < 100 ? L"%0.1fmi" : L"%0.0fmi", miles);
}

std::wstring FormatNauticalDistance(float km, DistanceUnit unit) {
  const float miles = km * kNauticalMilesPerKm;
  if (!WantsLargeUnit(miles, unit)) return Sprintf(L"%0.0fm", miles / kNauticalMilesPerKm * 1000);
  if (miles < 1) return Sprintf(L"%0.3fmn", miles);
  return Sprintf(miles < 10 ? L"%0.2fmn" : miles < 100 ? L"%0.1fmn" : L"%0.0fmn", miles);
}

// Four characters, but never less than the whole part, and no bare point.
std::wstring FormatShortSize(float size) {
  std::wstring text = Sprintf(L"%0.03f", size);
  const std::size_t point = text.find(L'.');
  text.resize(point >= 3 ? point : 4);
  return text;
}

}  // namespace

std::wstring FormatValueUnit(float value, std::wstring_view unit, bool one_decimal) {
  return Sprintf(one_decimal || std::abs(value) < 9.95f ? L"%0.1f%s" : L"%0.0f%s", value, unit);
}

std::wstring FormatSpeed(float kmh, Units units, bool one_decimal) {
  if (kmh >= NoValue) return {};
  switch (units) {
    case Units::kImperial: return FormatValueUnit(kmh * kMilesPerKm, L"mi/h", one_decimal);
    case Units::kNautical: return FormatValueUnit(kmh * kNauticalMilesPerKm, L"nd", one_decimal);
    default: return FormatValueUnit(kmh, L"km/h", one_decimal);
  }
}

std::wstring FormatAltitude(float metres, Units units) {
  constexpr double kPreciseFeetPerMetre = 3.28083;
  if (metres >= NoValue) return {};
  if (units == Units::kMetric) return Sprintf(L"%0.0fm", metres);
  return Sprintf(L"%0.0fft", metres * kPreciseFeetPerMetre);
}

std::wstring FormatClimbRate(float metres_per_minute, Units units) {
  if (metres_per_minute >= NoValue) return {};
  if (units == Units::kMetric) return FormatValueUnit(metres_per_minute, L"m/mn");
  return FormatValueUnit(metres_per_minute * kFeetPerMetre, L"ft/mn");
}

std::wstring FormatNumber(float value) {
  return value >= NoValue ? L"" : FormatValueUnit(value, L"");
}

std::wstring FormatPercent(float value) {
  return value >= NoValue ? L"" : FormatValueUnit(value, L"%");
}

std::wstring FormatDecibel(float value) { return Sprintf(L"%0.1fdb", value); }

std::wstring FormatByteSize(std::int64_t bytes) {
  constexpr int kKilo = 1024;
  if (bytes < kKilo) return Sprintf(L"%d", bytes) + L" b";
  const float kilobytes = static_cast<float>(bytes) / kKilo;
  if (bytes < kKilo * kKilo) return FormatShortSize(kilobytes) + L" Kb";
  return FormatShortSize(kilobytes / kKilo) + L" Mb";
}

std::wstring FormatDistance(float km, Units units, DistanceUnit unit) {
  if (km == NoValue) return {};
  switch (units) {
    case Units::kImperial: return FormatImperialDistance(km, unit);
    case Units::kNautical: return FormatNauticalDistance(km, unit);
    default: return FormatMetricDistance(km);
  }
}

}  // namespace wexa
