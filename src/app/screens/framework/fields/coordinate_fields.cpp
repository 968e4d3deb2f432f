#include "app/screens/framework/fields/coordinate_fields.h"

#include <algorithm>
#include <cmath>

#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/message_boxes.h"
#include "core/geo/utm.h"
#include "core/no_value.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "resources/dialogs/form.h"

namespace wexa {
namespace {

using enum CoordinateAxis;
using enum CoordinateFormat;

constexpr std::size_t kLongestText = 30;

std::wstring_view NameOf(CoordinateFormat format) {
  return CoordinateFormatNames[static_cast<int>(format)];
}

std::optional<double> ParseInAnotherFormat(std::wstring text, CoordinateAxis axis,
                                           CoordinateFormat expected, FieldMessages messages) {
  for (const CoordinateFormat format : {kDegreesMinutesSeconds, kDegreesMinutes, kDegrees}) {
    const std::optional<double> value = ParseCoordinate(text, axis, format).value;
    if (!value) continue;
    if (messages == FieldMessages::kShow) {
      ShowInfo(Sprintf(L" %s is in %s format and not %s", text, NameOf(format), NameOf(expected)));
    }
    return value;
  }
  return std::nullopt;
}

std::wstring_view FaultyPart(std::wstring_view text, const ParsedCoordinate& parsed) {
  return text.substr(0, parsed.fault_end).substr(std::min(parsed.fault_begin, text.size()));
}

// Numbers that lie in no zone would become a position off the globe.
std::optional<LatLon> FromUtm(double easting, double northing, double zone) {
  if (zone == 0 || std::abs(zone) > kLastUtmZone) return std::nullopt;
  const LatLon position = UtmToLatLon(easting, northing, static_cast<int>(zone));
  const bool on_globe = std::abs(position.Latitude) <= 90 && std::abs(position.Longitude) <= 360;
  if (!on_globe) return std::nullopt;
  return LatLon{position.Latitude, std::remainder(position.Longitude, 360)};
}

int ZoneOfViewCentre() { return UtmZoneOf(MainMapView->Transform.CentreLongitudeDegrees); }

}  // namespace

std::optional<double> ValidateCoordinateField(const Control& field, CoordinateAxis axis,
                                              FieldMessages messages) {
  std::wstring text = field.Text().substr(0, kLongestText);
  if (text.empty()) {
    if (messages == FieldMessages::kShow) ShowError(L"Empty field");
    return std::nullopt;
  }

  const CoordinateFormat format = MainMapView->GetCoordinateFormat();
  const ParsedCoordinate parsed = ParseCoordinate(text, axis, format);
  if (parsed.value || format == kUtm) return parsed.value;
  if (const auto value = ParseInAnotherFormat(text, axis, format, messages)) return value;

  if (messages == FieldMessages::kShow) {
    ShowError(Sprintf(L"[%s] not valid in the string %s at format %s", FaultyPart(text, parsed),
                      text, NameOf(format)));
  }
  return std::nullopt;
}

std::optional<LatLon> ReadCoordinateFields(const Dialog& dialog, FieldMessages messages) {
  const auto north = ValidateCoordinateField(dialog.Item(kLatitudeField), kLatitude, messages);
  if (!north) return std::nullopt;
  const auto east = ValidateCoordinateField(dialog.Item(kLongitudeField), kLongitude, messages);
  if (!east) return std::nullopt;
  if (MainMapView->GetCoordinateFormat() != kUtm) return LatLon{*north, *east};

  const auto zone = ValidateCoordinateField(dialog.Item(kZoneField), kUtmZone, messages);
  return zone ? FromUtm(*east, *north, *zone) : std::nullopt;
}

void ShowCoordinateFields(const Dialog& dialog, double latitude, double longitude) {
  const CoordinateFormat format = MainMapView->GetCoordinateFormat();
  const auto write = [&](int id, double value, CoordinateAxis axis) {
    dialog.Item(id).SetText(FormatCoordinate(value, axis, format));
  };
  ShowControls(dialog, {kZoneField, kZoneLabel}, format == kUtm);
  if (format != kUtm) {
    write(kLatitudeField, latitude, kLatitude);
    write(kLongitudeField, longitude, kLongitude);
    return;
  }

  const UtmPosition utm = LatLonToUtm(latitude, longitude);
  dialog.Item(kLatitudeLabel).SetText(L"Y");
  dialog.Item(kLongitudeLabel).SetText(L"X");
  write(kLatitudeField, utm.Northing, kLatitude);
  write(kLongitudeField, utm.Easting, kLongitude);
  write(kZoneField, IsAbsentCoordinate(utm.Zone) ? ZoneOfViewCentre() : utm.Zone, kUtmZone);
}

bool ShowGpsPosition(const Dialog& dialog) {
  const Point& gps = MainMapView->GpsPoint();
  if (!gps.Flags.Has(PointPositionSet)) return false;
  ShowCoordinateFields(dialog, gps.Latitude, gps.Longitude);
  return true;
}

void ShowViewCentre(const Dialog& dialog) {
  const ViewTransform& view = MainMapView->Transform;
  ShowCoordinateFields(dialog, view.CentreLatitudeDegrees, view.CentreLongitudeDegrees);
}

void ShowPositionOrFix(const Dialog& dialog, const Point& point) {
  if (point.Flags.Has(PointPositionSet)) {
    ShowCoordinateFields(dialog, point.Latitude, point.Longitude);
  } else if (!ShowGpsPosition(dialog)) {
    ShowCoordinateFields(dialog, kAbsentCoordinate, kAbsentCoordinate);
  }
}

}  // namespace wexa
