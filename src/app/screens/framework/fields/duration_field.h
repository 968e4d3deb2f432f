#pragma once

#include <string>
#include <string_view>

#include "app/screens/framework/fields/stepped_field.h"
#include "core/time/day_stamp.h"

namespace wexa {

// In seconds. Nothing longer is read or stepped to.
inline constexpr int kLongestDuration = 999 * kSecondsPerHour;

// "45s", "5mn" or "2h": whole units of the largest that fits.
std::wstring FormatDuration(int seconds);

// The seconds of a number and its unit letter. Anything else is one second.
int ParseDuration(std::wstring_view text);

// The seconds one step from that text; at least 5.
int StepDurationField(std::wstring_view text, bool up);

class DurationField final : public SteppedField {
 public:
  DurationField(DialogScreen& screen, const FieldIds& ids) : SteppedField(screen, ids) {}

  void ShowDurationField(int seconds);
  // A text that stands as it was shown gives the seconds it was shown from: 90 shows as "1mn".
  int ReadDurationField() const;

 private:
  void Step(bool up) override {
    Field().SetText(FormatDuration(StepDurationField(Field().Text(), up)));
  }

  int shown_seconds_ = 0;
  std::wstring shown_text_;
};

}  // namespace wexa
