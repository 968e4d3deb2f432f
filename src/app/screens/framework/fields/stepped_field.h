#pragma once

#include "app/screens/framework/dialog_screen.h"

namespace wexa {

// The controls of a field. It may lack any but the first.
struct FieldIds {
  int field;
  int less = 0;  // the button "-"
  int more = 0;  // the button "+"
  int unit = 0;  // the label that names the unit
};

// A field whose "-" and "+" work by themselves. A step is reported to the screen as a change.
class SteppedField : public ScreenPart {
 public:
  // The field and its buttons.
  void Enable(bool enabled) const;

 protected:
  SteppedField(DialogScreen& screen, const FieldIds& ids) : ScreenPart(screen), ids_(ids) {}
  ~SteppedField() = default;

  virtual void Step(bool up) = 0;

  Control Field() const { return Owner().Item(ids_.field); }
  Control UnitLabel() const { return Owner().Item(ids_.unit); }

 private:
  void OnCommand(int id) final;

  FieldIds ids_;
};

// A whole number that steps by one.
class NumberField final : public SteppedField {
 public:
  NumberField(DialogScreen& screen, const FieldIds& ids, int least, int most)
      : SteppedField(screen, ids), least_(least), most_(most) {}

  void Show(int number);
  // Within the bounds. A text that is no number gives the one shown last.
  int Read() const;

 private:
  void Step(bool up) override;

  int least_;
  int most_;
  int shown_ = 0;
};

}  // namespace wexa
