#pragma once

#include <string>
#include <string_view>

#include "app/screens/framework/fields/stepped_field.h"
#include "core/units/units.h"

namespace wexa {

// How a stored value is shown.
struct FieldUnit {
  std::wstring_view name;
  float factor = 1;  // shown units in a stored one
  int scale = 1;     // steps in a shown unit: 1000 with three decimals
};

// Of a distance in km. Metres either way in metric units; `large` chooses miles over feet.
FieldUnit DistanceFieldUnit(Units units, bool large);
// Of a speed in km/h.
FieldUnit SpeedFieldUnit(Units units);
// Of a climb speed in metres a minute.
FieldUnit ClimbSpeedFieldUnit(Units units);

// The next value, in shown units, of a series whose steps grow with it. At least one step.
float StepDistanceField(float shown, const FieldUnit& unit, bool up);

// A distance, speed or climb speed, shown and typed in the user's units.
class UnitField final : public SteppedField {
 public:
  UnitField(DialogScreen& screen, const FieldIds& ids) : SteppedField(screen, ids) {}

  // Each writes the value and names its unit.
  void ShowDistanceField(float km, bool large_unit = false);
  void ShowSpeedField(float kmh);
  void ShowClimbSpeedField(float metres_per_minute);

  // In the unit that the value was given in. A text that is no number, or that stands as it was
  // shown, gives that value back whole.
  float Read() const;
  // What the text says, at the precision shown: for a field that sets a step, not a stored value.
  float ReadAsShown() const;

  const FieldUnit& Unit() const { return unit_; }

 private:
  void Show(float value, const FieldUnit& unit);
  void Write(float shown) const;
  void Step(bool up) override;

  FieldUnit unit_;
  float given_ = 0;
  std::wstring shown_text_;
};

}  // namespace wexa
