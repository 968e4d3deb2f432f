/*
 * Builds a point's label by joining its group, its name and the way to it, leaving out parts that
 * are hidden or empty. The result can be empty.
 */
#include "mapview/paint/label_text.h"

#include "core/data/point.h"
#include "core/text/format.h"
#include "core/text/strings.h"

namespace wexa {
namespace {

constexpr int kLabelColumns = 25;
constexpr float kNearestShownKm = 0.005f;
constexpr float kLongestShownDays = 2;

std::wstring WayText(const Point& point, Units units) {
  std::wstring text = L" (";
  if (point.Bearing != NoValue) text += Sprintf(L"%d/", point.Bearing);
  text += FormatDistance(point.Distance, units);
  // A time of 0 is left out, and so is one of two days or more.
  if (point.TimeToGo != 0 && point.TimeToGo < kLongestShownDays) {
    text += L"/" + FormatTimeSpan(point.TimeToGo, ClockMode::kDuration, /*short_form=*/true);
  }
  return text + L")";
}

}  // namespace

std::wstring LabelText(const Point& point, LabelDetail detail, Units units) {
  std::wstring text;
  const auto add = [&](const std::wstring& lines) {
    // A break goes in only between two non-empty parts, so a missing group leaves no blank line.
    if (!text.empty() && !lines.empty()) text += L'\n';
    text += lines;
  };
  const bool full = detail != LabelDetail::kAsChosen;
  if (full || !point.Flags.Has(PointHideGroup)) add(WrapText(point.GroupName, kLabelColumns));
  if (full || !point.Flags.Has(PointHideName)) add(WrapText(point.Name, kLabelColumns));

  // The two flags add the way at any detail level, kFullName included.
  const bool with_way = detail == LabelDetail::kEverything ||
                        point.Flags.Has(PointShowCourseDistance) || point.Flags.Has(PointRouteLeg);
  if (with_way && point.Distance > kNearestShownKm) add(WayText(point, units));
  return text;
}

}  // namespace wexa
