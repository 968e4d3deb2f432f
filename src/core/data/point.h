#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/flags.h"
#include "core/geo/half_turn.h"
#include "core/lists/list_item.h"
#include "core/no_value.h"
#include "core/records/line_read.h"
#include "core/time/day_stamp.h"

namespace wexa {

class Alert;
class BufferedFile;

enum PointFlags : std::uint32_t {
  PointPositionSet = 0x1,  // only such points are written, drawn and searched
  PointNoFix = 0x2,        // on the GPS point: no current fix
  PointAlwaysShown = 0x4,
  PointInactive = 0x8,
  PointHideGroup = 0x10,
  PointHideName = 0x20,
  PointAlertFired = 0x40,
  PointShowCourseDistance = 0x100,
  ExportMark = 0x200,
  PointRouteLeg = 0x400,  // the route's target or its last entry; never saved
  PointRouteOnly = 0x800,
  PointVisible = 0x1000,  // in the visible list of this paint; never saved
  PointAlertIfCourse = 0x2000,
  PointAlertIfSpeed = 0x4000,
  PointSecondary = 0x80000000,

  PointStyleMask = 0x8000613C,
};

// The point editor's "Disp:" choice, as the bits that it leaves in the flag word.
enum class PointDisplayMode : std::uint32_t {
  kActive = 0,
  kDisplayed = PointAlwaysShown | PointInactive,
  kSecondary = PointAlwaysShown | PointInactive | PointSecondary,
  kDeactivated = PointInactive,
};

// Added to a CoordinateFormat, the text mode that puts the group before the name.
inline constexpr int kTextWithGroup = 256;

// Field sizes, terminator included.
inline constexpr std::size_t kAlertNameSize = 32;
inline constexpr std::size_t kIconNameSize = 32;

// A named position: a waypoint of the user, and the program's general position value.
class Point : public ListItem {
 public:
  static constexpr int kDefaultColour = 12;

  Point();
  Point(std::wstring_view name, std::wstring_view group, double latitude, double longitude);

  // Stops any sound, and has the voice memo removed after the next save of the points.
  void OnDelete() override;
  void UpdateGroupImage(std::uint32_t image_mode, ItemGroup& group) const override;
  int GetImageIndex(std::uint32_t image_mode) const override;
  // The low byte of the mode is the CoordinateFormat in which an unnamed point is shown.
  std::wstring GetDisplayText(int text_mode) const override;

  // Clears the point and draws a new Id. The derived position values stay.
  void Reset();

  // These two mark the position as set and derive the other position values.
  void SetLatLon(double latitude, double longitude);
  void SetFromNormalised(HalfTurn longitude, HalfTurn latitude);
  // SetFromNormalised of the point's own half-turns.
  void RecomputeDegrees();
  // Derives the position values from the degrees, which marks the position as set, or else from
  // the half-turns.
  void UpdateProjection(bool from_degrees = true);
  // Moves the half-turn position only: follow with RecomputeDegrees.
  void MoveByKm(double east, double north);

  // Sets OffsetX and OffsetY from the half-turn position, and the inverse.
  void ProjectRotated(float cos, float sin, HalfTurn origin_longitude, HalfTurn origin_latitude);
  void UnprojectRotated(float cos, float sin, HalfTurn origin_longitude, HalfTurn origin_latitude);

  // Each text is cut to its field, and its line breaks become blanks.
  void SetName(std::wstring_view name);
  void SetGroup(std::wstring_view group);
  void SetAlertName(std::wstring_view name);
  void SetIconName(std::wstring_view name);
  // A line feed, or a backslash and an 'n', becomes CR LF; other control characters are dropped.
  void SetComment(std::wstring_view text);
  // "090307-080509", in local time.
  void SetNameToTimestamp();

  PointDisplayMode GetDisplayMode() const;
  void SetDisplayMode(PointDisplayMode mode);

  std::wstring GetVoiceFileName() const;

  // Everything that is saved, with the alert, the icon and the group index.
  void CopyFrom(const Point& other);
  // The PointStyleMask bits, the colour, the alert with its conditions, and the icon index.
  void CopyStyleFrom(const Point& other);

  // A "GPSCoord|" line or a binary record, as the file is.
  void WriteRecord(BufferedFile& file) const;
  // What it made of the line; a point only when it was taken. Only the degrees of the
  // position are set: follow with UpdateProjection. ReadBinaryRecord expects a point that was just
  // reset.
  LineRead ReadRecord(std::string_view line);
  bool ReadBinaryRecord(std::span<const std::uint8_t> bytes);

  int Id = 0;  // route records name points by it; never 0
  wexa::Flags<PointFlags> Flags;
  int ColourIndex = kDefaultColour;
  int Number = 0;       // names the voice memo; 0: none
  float TimeToGo = 0;   // days; 0: none
  int Bearing = 0;      // degrees from the GPS point; NoValue: none
  float Distance = -1;  // km from the GPS point; -1: none
  int ScreenX = 0;
  int ScreenY = 0;
  int AlertCourse = 0;   // degrees
  float AlertSpeed = 0;  // km/h
  HalfTurn LonHalfTurns = 0;
  double LonScaled = 0;  // LonHalfTurns * CosLat
  HalfTurn LatHalfTurns = 0;
  double CosLat = 1;
  double LatRadians = 0;
  double RotatedX = NoValue;
  double RotatedY = NoValue;
  float OffsetX = 0;
  float OffsetY = 0;
  double Latitude = 0;  // degrees
  double Longitude = 0;
  DayStamp LastTapTime = 0;
  std::wstring AlertName;
  std::wstring IconName;
  std::wstring Comment;            // lines end in CR LF; empty: none
  Alert* AttachedAlert = nullptr;  // owned by the view's alerts list
  int IconIndex = 0;               // 0: none
};

}  // namespace wexa
