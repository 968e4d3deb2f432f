/*
 * Builds a file name from the section's first date and a description of its two ends, which are
 * looked up among the map's points. The text is then cleared of characters that would upset a
 * path, and cut to the room the folder leaves.
 */
#include "app/storage/track_file_name.h"

#include <algorithm>

#include "core/files/paths.h"
#include "core/text/format.h"
#include "core/time/calendar_time.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr int kDateLength = 6;
// Twice as many bytes, when every letter has an accent, still make a name that a disk accepts.
constexpr int kLongestName = 120;

std::wstring FormatDate(DayStamp stamp) {
  const CalendarTime date = DaysToSystemTime(stamp);
  return Sprintf(L"%02d%02d%02d", date.year % 100, date.month, date.day);
}

std::wstring NameNear(const TrackPoint& end) {
  constexpr float kRadiusKm = 0.25f;
  const Point* point = MainMapView->NearestPoint(PositionOf(end), kRadiusKm);
  return point ? point->Name : L"";
}

std::wstring DescribeEnds(TrackSection section) {
  const bool join_far_points = MainMapView->ModeFlags.Has(ModeJoinFarPoints);
  const std::wstring distance =
      FormatDistance(SummariseSection(section, join_far_points).Distance, MainMapView->GetUnits());
  const std::wstring start = NameNear(*section.First);
  const std::wstring end = NameNear(*section.Last);
  // The distance stands in for just one missing name; with both missing it appears once, without a
  // dash.
  if (start.empty() && end.empty()) return distance;
  return Sprintf(L"%s-%s", start.empty() ? distance : start, end.empty() ? distance : end);
}

int RoomForName(std::wstring_view folder) {
  constexpr int kAroundName = std::size(L"\\Trc-.nmea");  // with the terminator
  // The name gives way first, but the six digits of the date are kept even when the folder leaves
  // less room.
  const int room = static_cast<int>(kPathSize) - static_cast<int>(folder.size()) - kAroundName;
  return std::clamp(room, kDateLength, kLongestName);
}

}  // namespace

std::wstring BuildTrackFileName(TrackSection section, std::wstring_view folder) {
  // This must come first: describing the ends dereferences both of them.
  if (!section.First) return FormatDate(GetLocalTimeDays());
  std::wstring name = Sprintf(L"%s-%s", FormatDate(section.First->Time), DescribeEnds(section));
  // A dot, as in "1.2km", could pass for the start of an extension, and slashes would split the
  // path.
  std::ranges::replace(name, L'.', L',');
  std::ranges::replace(name, L'/', L'-');
  std::ranges::replace(name, L'\\', L'-');
  return name.substr(0, RoomForName(folder));
}

}  // namespace wexa
