/*
 * Turns a press of "-" or "+" into a call of the derived class's Step, then reports the change;
 * NumberField steps by one within its bounds.
 */
#include "app/screens/framework/fields/stepped_field.h"

#include <algorithm>

#include "app/screens/framework/fields/choices.h"
#include "core/text/format.h"
#include "core/text/numbers.h"

namespace wexa {

void SteppedField::Enable(bool enabled) const {
  EnableControls(Owner(), {ids_.field, ids_.less, ids_.more}, enabled);
}

void SteppedField::OnCommand(int id) {
  // A button that the field lacks has id 0, which a command of id 0 would otherwise match.
  if (id == 0 || (id != ids_.less && id != ids_.more)) return;
  Step(id == ids_.more);
  ReportChange(ids_.field);
}

void NumberField::Show(int number) {
  shown_ = number;
  Field().SetText(Sprintf(L"%d", number));
}

int NumberField::Read() const {
  return std::clamp(ScanInt(Field().Text()).value_or(shown_), least_, most_);
}

void NumberField::Step(bool up) {
  const int number = Read();
  // Read has already clamped the typed number: with most_ at 99, a typed 500 steps up to 99 and
  // down to 98.
  const bool at_bound = number == (up ? most_ : least_);
  Show(at_bound ? number : number + (up ? 1 : -1));
}

}  // namespace wexa
