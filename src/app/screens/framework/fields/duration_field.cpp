/*
 * Turns seconds into a text such as "5mn" and back through Split, which the stepping uses too, and
 * keeps the exact seconds beside the shown text because formatting drops the remainder.
 */
#include "app/screens/framework/fields/duration_field.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"

namespace wexa {
namespace {

constexpr int kShortestStepped = 5;

struct Duration {
  int number = 1;
  int unit = 1;  // in seconds
};

int SecondsOfUnit(wchar_t letter) {
  switch (ToUpperAscii(letter)) {
    case L'H': return kSecondsPerHour;
    case L'M': return kSecondsPerMinute;
    case L'S': return 1;
    default: return 0;
  }
}

Duration Split(std::wstring_view text) {
  const auto letter = std::ranges::find_if_not(text, IsDigit<wchar_t>);
  const int unit = letter == text.end() ? 0 : SecondsOfUnit(*letter);
  // The first character that is no digit must be the unit letter, so "5 mn", "-5s" and "12" all
  // give the default of one second.
  if (unit == 0) return {};
  // The cap keeps number times unit within kLongestDuration, so the product cannot overflow.
  return {std::min(ScanInt(text).value_or(1), kLongestDuration / unit), unit};
}

}  // namespace

std::wstring FormatDuration(int seconds) {
  if (seconds >= kSecondsPerHour) return Sprintf(L"%dh", seconds / kSecondsPerHour);
  if (seconds >= kSecondsPerMinute) return Sprintf(L"%dmn", seconds / kSecondsPerMinute);
  return Sprintf(L"%ds", seconds);
}

int ParseDuration(std::wstring_view text) {
  const Duration duration = Split(text);
  return duration.number * duration.unit;
}

void DurationField::ShowDurationField(int seconds) {
  shown_seconds_ = seconds;
  shown_text_ = FormatDuration(seconds);
  Field().SetText(shown_text_);
}

int DurationField::ReadDurationField() const {
  const std::wstring text = Field().Text();
  return text == shown_text_ ? shown_seconds_ : ParseDuration(text);
}

int StepDurationField(std::wstring_view text, bool up) {
  auto [number, unit] = Split(text);
  const int target = up ? number + 1 : number;
  const int step = target <= 10 ? 1 : target <= 30 ? 5 : 10;
  // Rounds to the nearest multiple of the step, then moves one on: 12 up has step 5, and 14 / 5
  // gives 2, so 15. From 10 the step is 5 going up, to 15, but 1 going down, to 9.
  number = ((number + step / 2) / step + (up ? 1 : -1)) * step;
  // One step below a single unit is 50 of the next smaller one.
  const int seconds = number == 0 ? 50 * (unit / 60) : number * unit;
  return std::clamp(seconds, kShortestStepped, kLongestDuration);
}

}  // namespace wexa
