/*
 * Keeps one position in several forms at once: degrees, half-turns, radians, a cosine and rotated
 * offsets. SetLatLon and SetFromNormalised both end in UpdateProjection, which derives the other
 * forms from the degrees, while MoveByKm and UnprojectRotated change the half-turns and leave the
 * degrees stale until RecomputeDegrees. The text setters cut and clean their input so that it fits
 * a record line. CopyFrom goes through Reset and those same setters.
 */
#include "core/data/point.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/files/deferred_removals.h"
#include "core/globals/options.h"
#include "core/lists/item_group.h"
#include "core/records/text_fields.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "core/units/coordinate_text.h"
#include "platform/system/clock.h"
#include "platform/system/sound.h"

namespace wexa {
namespace {

constexpr int kGroupImage = 2;
constexpr std::uint32_t kDisplayModeBits = PointAlwaysShown | PointInactive | PointSecondary;

// From 1 to 2^31 - 2. Seeded afresh in every run, or new points would repeat the ids that saved
// routes refer to.
int DrawId() {
  thread_local std::minstd_rand generator(std::random_device{}());
  return static_cast<int>(generator());
}

// A name is written into record lines, which a line break would tear in two.
std::wstring OnOneLine(std::wstring_view text, std::size_t size) {
  std::wstring line = CopyWide(text, size);
  // One blank replaces one character, so the length stays within the cut made above.
  std::ranges::replace_if(
      line, [](wchar_t c) { return c == L'\n' || c == L'\r'; }, L' ');
  return line;
}

}  // namespace

Point::Point() : Id(DrawId()) {}

Point::Point(std::wstring_view name, std::wstring_view group, double latitude, double longitude)
    : Point() {
  SetName(name);
  SetGroup(group);
  SetLatLon(latitude, longitude);
}

void Point::OnDelete() {
  StopSound();
  RemoveAfterSave(GetVoiceFileName());
}

void Point::UpdateGroupImage(std::uint32_t, ItemGroup& group) const {
  group.SetGroupImage(kGroupImage);
}

int Point::GetImageIndex(std::uint32_t) const { return AttachedAlert ? 1 : 0; }

std::wstring Point::GetDisplayText(int text_mode) const {
  if (text_mode >= kTextWithGroup && !GroupName.empty()) return GroupName + L"/" + Name;
  if (!Name.empty()) return Name;
  return FormatPosition(Latitude, Longitude, static_cast<CoordinateFormat>(text_mode & 0xFF));
}

void Point::Reset() {
  for (std::wstring* text : {&Name, &GroupName, &AlertName, &IconName, &Comment}) text->clear();
  Id = DrawId();
  // This drops PointPositionSet too, so the point counts as having no position until the degrees
  // are set again.
  Flags = {};
  ColourIndex = kDefaultColour;
  GroupIndex = kNoGroup;
  AttachedAlert = nullptr;
  Latitude = Longitude = LastTapTime = 0;
  IconIndex = Number = Bearing = ScreenX = ScreenY = AlertCourse = 0;
  TimeToGo = AlertSpeed = 0;
  Distance = -1;
}

void Point::SetLatLon(double latitude, double longitude) {
  Latitude = latitude;
  Longitude = longitude;
  UpdateProjection();
}

void Point::SetFromNormalised(HalfTurn longitude, HalfTurn latitude) {
  SetLatLon(latitude * kDegreesPerHalfTurn, longitude * kDegreesPerHalfTurn);
}

void Point::RecomputeDegrees() { SetFromNormalised(LonHalfTurns, LatHalfTurns); }

void Point::UpdateProjection(bool from_degrees) {
  if (from_degrees) {
    Flags.Set(PointPositionSet);
  } else {
    // The half-turns are turned into degrees first, so that both cases share the derivation below.
    // This case leaves PointPositionSet as it was.
    Latitude = LatHalfTurns * kDegreesPerHalfTurn;
    Longitude = LonHalfTurns * kDegreesPerHalfTurn;
  }
  LatHalfTurns = Latitude / kDegreesPerHalfTurn;
  LatRadians = LatHalfTurns * kPi;
  CosLat = std::cos(LatRadians);
  LonHalfTurns = Longitude / kDegreesPerHalfTurn;
  LonScaled = LonHalfTurns * CosLat;
}

void Point::MoveByKm(double east, double north) {
  LatHalfTurns += north / kKmPerHalfTurn;
  LatRadians = LatHalfTurns * kPi;
  // The cosine must be that of the new latitude before the eastward step is divided by it. At 60
  // degrees it is 0.5, so 1 km east takes twice the longitude that it takes at the equator.
  CosLat = std::cos(LatRadians);
  LonHalfTurns += east / kKmPerHalfTurn / CosLat;
  LonScaled = LonHalfTurns * CosLat;
}

void Point::ProjectRotated(float cos, float sin, HalfTurn origin_longitude,
                           HalfTurn origin_latitude) {
  // Subtracting before narrowing to float keeps the digits of a small offset from the origin. With
  // cos 0 and sin 1, a point 1 unit due north of the origin gets OffsetX -1 and OffsetY 0.
  const auto east = static_cast<float>((LonHalfTurns - origin_longitude) * CosLat);
  const auto north = static_cast<float>(LatHalfTurns - origin_latitude);
  OffsetX = east * cos - north * sin;
  OffsetY = east * sin + north * cos;
}

void Point::UnprojectRotated(float cos, float sin, HalfTurn origin_longitude,
                             HalfTurn origin_latitude) {
  // The transpose of the rotation in ProjectRotated, which is its inverse as long as cos and sin
  // belong to one angle. CosLat is not renewed here: it is the factor that ProjectRotated
  // multiplied by, so a round trip gives back the same longitude.
  const float east = OffsetX * cos + OffsetY * sin;
  const float north = -OffsetX * sin + OffsetY * cos;
  LatHalfTurns = north + origin_latitude;
  LonHalfTurns = east / CosLat + origin_longitude;
}

void Point::SetName(std::wstring_view name) { Name = OnOneLine(name, kNameSize); }

void Point::SetGroup(std::wstring_view group) { GroupName = OnOneLine(group, kGroupNameSize); }

void Point::SetAlertName(std::wstring_view name) { AlertName = OnOneLine(name, kAlertNameSize); }

void Point::SetIconName(std::wstring_view name) { IconName = OnOneLine(name, kIconNameSize); }

void Point::SetComment(std::wstring_view text) {
  std::wstring unescaped;
  while (!text.empty()) {
    // A backslash followed by an 'n' is consumed as a pair; a backslash before anything else is
    // kept as it is. Unescaping comes before NormaliseLineEnds, so that both kinds of break get
    // the same line end and count towards the same size limit.
    const bool escaped_break = text.starts_with(L"\\n");
    unescaped += escaped_break ? L'\n' : text.front();
    text.remove_prefix(escaped_break ? 2 : 1);
  }
  Comment = NormaliseLineEnds(unescaped, kLongTextSize);
}

void Point::SetNameToTimestamp() {
  const CalendarTime now = LocalTime();
  Name = Sprintf(L"%02d%02d%02d-%02d%02d%02d", now.year % 100, now.month, now.day, now.hour,
                 now.minute, now.second);
}

PointDisplayMode Point::GetDisplayMode() const {
  // PointInactive decides first: without it the point is active, whatever the other two bits say.
  // PointSecondary matters only when both others are set.
  if (!Flags.Has(PointInactive)) return PointDisplayMode::kActive;
  if (!Flags.Has(PointAlwaysShown)) return PointDisplayMode::kDeactivated;
  return Flags.Has(PointSecondary) ? PointDisplayMode::kSecondary : PointDisplayMode::kDisplayed;
}

void Point::SetDisplayMode(PointDisplayMode mode) {
  // The old mode's bits are cleared first; otherwise going from kSecondary to kDisplayed would
  // leave PointSecondary set.
  Flags.Assign((Flags.Value() & ~kDisplayModeBits) | static_cast<std::uint32_t>(mode));
}

std::wstring Point::GetVoiceFileName() const {
  return Sprintf(L"%s\\%05d.wav", RecordsFolder, Number);
}

void Point::CopyFrom(const Point& other) {
  // Reset would wipe the source if a point were copied onto itself.
  if (&other == this) return;
  Reset();
  SetLatLon(other.Latitude, other.Longitude);
  CopyStyleFrom(other);
  SetName(other.Name);
  SetGroup(other.GroupName);
  GroupIndex = other.GroupIndex;
  SetComment(other.Comment);
  // Must follow SetLatLon, which sets PointPositionSet: a source without a set position then gives
  // a copy without one. The id at the end likewise replaces the one that Reset drew.
  Flags = other.Flags;
  SetIconName(other.IconName);
  Number = other.Number;
  Id = other.Id;
}

void Point::CopyStyleFrom(const Point& other) {
  // The mask covers the display mode, the hide bits, the course and distance display and the alert
  // conditions. PointPositionSet and PointAlertFired lie outside it, so each point keeps its own.
  Flags.Assign((Flags.Value() & ~PointStyleMask) | (other.Flags.Value() & PointStyleMask));
  ColourIndex = other.ColourIndex;
  // The two points now share one alert, which neither of them owns.
  AttachedAlert = other.AttachedAlert;
  AlertName = other.AlertName;
  IconIndex = other.IconIndex;
  AlertSpeed = other.AlertSpeed;
  AlertCourse = other.AlertCourse;
}

}  // namespace wexa
