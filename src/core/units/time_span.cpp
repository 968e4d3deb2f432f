#include <cmath>

#include "core/text/format.h"
#include "core/time/day_stamp.h"
#include "core/units/sexagesimal.h"
#include "core/units/units.h"

namespace wexa {
namespace {

std::wstring FormatUnsignedDuration(double days, bool short_form) {
  const std::int64_t total_seconds = CountSubdivisions(days * 24, {60, 60});
  const std::int64_t hours = total_seconds / kSecondsPerHour;
  const std::int64_t minutes = total_seconds / 60 % 60;
  const std::int64_t seconds = total_seconds % 60;
  if (short_form) {
    if (hours > 0) return Sprintf(L"%0dh%02d", hours, minutes);
    return minutes > 0 ? Sprintf(L"%0dmn", minutes) : L"<1mn";
  }
  if (hours > 0) return Sprintf(L"%0dh%02dm%02ds", hours, minutes, seconds);
  return minutes > 0 ? Sprintf(L"%0dmn%02ds", minutes, seconds) : Sprintf(L"%0ds", seconds);
}

std::wstring FormatDuration(double days, bool short_form) {
  return (days < 0 ? L"-" : L"") + FormatUnsignedDuration(std::abs(days), short_form);
}

std::wstring FormatDayOffset(double day) {
  constexpr double kFarthest = 1e9;
  const double days_ahead = day - std::trunc(GetLocalTimeDays());
  const int offset = static_cast<int>(std::fmax(-kFarthest, std::fmin(days_ahead, kFarthest)));
  return offset == 0 ? L"" : Sprintf(offset > 0 ? L" j+%d" : L" j%d", offset);
}

}  // namespace

std::wstring FormatTimeSpan(double days, ClockMode mode, bool short_form) {
  if (mode == ClockMode::kDuration) return FormatDuration(days, short_form);
  if (days == 0) return {};
  double day = 0;
  const std::wstring time_of_day = FormatDuration(std::modf(days, &day), short_form);
  return mode == ClockMode::kTimeOfDay ? time_of_day : time_of_day + FormatDayOffset(day);
}

}  // namespace wexa
