/*
 * Shows a stored distance or speed in the user's units and converts typed text back by dividing by
 * the same factor. Show keeps the given value, its unit and the text it produced, and Read returns
 * the given value while that text stands. Step rewrites only the text, so a later Read converts
 * the new one.
 */
#include "app/screens/framework/fields/unit_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/text/format.h"
#include "core/text/numbers.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr int kThousandths = 1000;
constexpr float kFeetPerKm = 3280.83f;

// Beyond it a float no longer tells whole numbers apart.
constexpr std::int64_t kMostSteps = 10'000'000;

// 1 up to 10, 2 up to 25, 5 up to 50, 10 up to 100, 25 up to 250, and so on.
std::int64_t StepThatFits(std::int64_t count) {
  for (std::int64_t power = 1;; power *= 10) {
    // A pass covers counts up to 50 times its power: 60 fails all three tests at 1 and gets step
    // 10 in the next pass. At power 1 the integer division makes the middle step 2.
    if (count <= 10 * power) return power;
    if (count <= 25 * power) return 25 * power / 10;
    if (count <= 50 * power) return 5 * power;
  }
}

}  // namespace

FieldUnit DistanceFieldUnit(Units units, bool large) {
  if (units == Units::kMetric) return {L"m", 1000};
  if (units == Units::kNautical) return {L"mn", kNauticalMilesPerKm, kThousandths};
  return large ? FieldUnit{L"mi", kMilesPerKm, kThousandths} : FieldUnit{L"ft", kFeetPerKm};
}

FieldUnit SpeedFieldUnit(Units units) {
  if (units == Units::kMetric) return {L"km/h"};
  if (units == Units::kNautical) return {L"nd", kNauticalMilesPerKm};
  return {L"mi/h", kMilesPerKm};
}

FieldUnit ClimbSpeedFieldUnit(Units units) {
  return units == Units::kMetric ? FieldUnit{L"m/mn"} : FieldUnit{L"ft/mn", kFeetPerMetre};
}

float StepDistanceField(float shown, const FieldUnit& unit, bool up) {
  const auto scale = static_cast<float>(unit.scale);
  const std::int64_t count = std::llround(std::clamp<float>(shown * scale, 0, kMostSteps));
  // Going up, the step is that of the next count, so it grows on leaving a range: 100 rises by 25
  // to 125 but falls by 10 to 90.
  const std::int64_t step = StepThatFits(up ? count + 1 : count);
  // Rounds to the nearest multiple before moving one on. The lower bound of 1 keeps a step down
  // from reaching zero.
  const std::int64_t steps = std::max<std::int64_t>((count + step / 2) / step + (up ? 1 : -1), 1);
  return static_cast<float>(std::min(steps * step, kMostSteps)) / scale;
}

void UnitField::ShowDistanceField(float km, bool large_unit) {
  Show(km, DistanceFieldUnit(MainMapView->GetUnits(), large_unit));
}

void UnitField::ShowSpeedField(float kmh) { Show(kmh, SpeedFieldUnit(MainMapView->GetUnits())); }

void UnitField::ShowClimbSpeedField(float metres_per_minute) {
  Show(metres_per_minute, ClimbSpeedFieldUnit(MainMapView->GetUnits()));
}

float UnitField::Read() const { return Field().Text() == shown_text_ ? given_ : ReadAsShown(); }

float UnitField::ReadAsShown() const {
  const std::optional<float> shown = ScanFloat(Field().Text());
  // A typed number too large to convert is treated like a text that is no number.
  return shown && std::isfinite(*shown / unit_.factor) ? *shown / unit_.factor : given_;
}

void UnitField::Show(float value, const FieldUnit& unit) {
  given_ = value;
  unit_ = unit;
  UnitLabel().SetText(unit.name);
  Write(value * unit.factor);
  // Lets Read recognise an untouched field: 1 km in feet stands as "3281" but still reads back as
  // exactly 1.
  shown_text_ = Field().Text();
}

void UnitField::Write(float shown) const {
  const auto scale = static_cast<float>(unit_.scale);
  // Adding zero turns -0 into 0.
  const float rounded = std::round(shown * scale) / scale + 0.0f;
  Field().SetText(Sprintf(unit_.scale == kThousandths ? L"%0.3f" : L"%0.0f", rounded));
}

void UnitField::Step(bool up) {
  // given_ is in the stored unit, so it is converted before it stands in for a text that is no
  // number.
  const float shown = ScanFloat(Field().Text()).value_or(given_ * unit_.factor);
  Write(StepDistanceField(shown, unit_, up));
}

}  // namespace wexa
