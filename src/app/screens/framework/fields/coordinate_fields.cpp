/*
 * Shows a position in the dialog in the user's coordinate format and turns what was typed back
 * into a latitude and longitude. Show writes the fields, then keeps both the exact position and
 * the resulting texts. Read compares the fields with those texts: what still matches gives the
 * kept value, and the rest goes through ValidateCoordinateField. In UTM the latitude and longitude
 * fields hold the northing and easting, and the zone field joins them.
 */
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
// The places here are also the indexes of texts_: Show fills it in this order and IsAsShown looks
// it up by it.
constexpr int kShownFields[] = {kLatitudeField, kLongitudeField, kZoneField};

std::wstring_view NameOf(CoordinateFormat format) {
  return CoordinateFormatNames[static_cast<int>(format)];
}

std::optional<double> ParseInAnotherFormat(std::wstring text, CoordinateAxis axis,
                                           CoordinateFormat expected, FieldMessages messages) {
  // The first format that parses wins, so the order decides for a text that would pass in more
  // than one. UTM is not among them, since its numbers are not degrees.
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
  // The end is cut first, so fault_begin still counts from the start of the text. With a fault
  // from 2 to 3 in "48x30", the first cut leaves "48x" and the second "x".
  return text.substr(0, parsed.fault_end).substr(std::min(parsed.fault_begin, text.size()));
}

// Numbers that lie in no zone would become a position off the globe.
std::optional<LatLon> FromUtm(double easting, double northing, double zone) {
  if (zone == 0 || std::abs(zone) > kLastUtmZone) return std::nullopt;
  const LatLon position = UtmToLatLon(easting, northing, static_cast<int>(zone));
  const bool on_globe = std::abs(position.Latitude) <= 90 && std::abs(position.Longitude) <= 360;
  if (!on_globe) return std::nullopt;
  // Brings the longitude into -180 to 180: 190 becomes -170.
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
  // In UTM the result is final: the other formats give degrees, which cannot stand for a northing,
  // easting or zone.
  if (parsed.value || format == kUtm) return parsed.value;
  if (const auto value = ParseInAnotherFormat(text, axis, format, messages)) return value;

  if (messages == FieldMessages::kShow) {
    ShowError(Sprintf(L"[%s] not valid in the string %s at format %s", FaultyPart(text, parsed),
                      text, NameOf(format)));
  }
  return std::nullopt;
}

std::optional<LatLon> CoordinateFields::Read(FieldMessages messages) const {
  const auto read = [&](int field, CoordinateAxis axis, double shown) -> std::optional<double> {
    // A field shown empty is validated even when untouched, so an absent coordinate is not
    // returned as a position. Otherwise the kept number comes back whole: 48.12345678, if shown as
    // 48.123457, loses no decimals.
    if (!IsAbsentCoordinate(shown) && IsAsShown(field)) return shown;
    return ValidateCoordinateField(dialog_.Item(field), axis, messages);
  };
  if (MainMapView->GetCoordinateFormat() != kUtm) {
    const auto north = read(kLatitudeField, kLatitude, shown_.Latitude);
    if (!north) return std::nullopt;
    const auto east = read(kLongitudeField, kLongitude, shown_.Longitude);
    if (!east) return std::nullopt;
    return LatLon{*north, *east};
  }

  // The three fields together make one position.
  const bool untouched = std::ranges::all_of(kShownFields, [&](int id) { return IsAsShown(id); });
  // A change to one of the three can move both latitude and longitude, so the kept position counts
  // only when none was touched.
  if (untouched && !IsAbsentCoordinate(shown_.Latitude)) return shown_;
  const auto north = ValidateCoordinateField(dialog_.Item(kLatitudeField), kLatitude, messages);
  if (!north) return std::nullopt;
  const auto east = ValidateCoordinateField(dialog_.Item(kLongitudeField), kLongitude, messages);
  if (!east) return std::nullopt;
  const auto zone = ValidateCoordinateField(dialog_.Item(kZoneField), kUtmZone, messages);
  return zone ? FromUtm(*east, *north, *zone) : std::nullopt;
}

bool CoordinateFields::IsAsShown(int field) const {
  // The id must be one of kShownFields; any other gives index 3, for which at() throws.
  const auto index = std::ranges::find(kShownFields, field) - std::begin(kShownFields);
  return dialog_.Item(field).Text() == texts_.at(index);
}

void CoordinateFields::Show(double latitude, double longitude) {
  const CoordinateFormat format = MainMapView->GetCoordinateFormat();
  const auto write = [&](int id, double value, CoordinateAxis axis) {
    dialog_.Item(id).SetText(FormatCoordinate(value, axis, format));
  };
  ShowControls(dialog_, {kZoneField, kZoneLabel}, format == kUtm);
  if (format != kUtm) {
    write(kLatitudeField, latitude, kLatitude);
    write(kLongitudeField, longitude, kLongitude);
  } else {
    const UtmPosition utm = LatLonToUtm(latitude, longitude);
    dialog_.Item(kLatitudeLabel).SetText(L"Y");
    dialog_.Item(kLongitudeLabel).SetText(L"X");
    write(kLatitudeField, utm.Northing, kLatitude);
    write(kLongitudeField, utm.Easting, kLongitude);
    // Without a position the zone of the view's centre is proposed.
    write(kZoneField, IsAbsentCoordinate(utm.Zone) ? ZoneOfViewCentre() : utm.Zone, kUtmZone);
  }
  shown_ = {latitude, longitude};
  for (std::size_t index = 0; index < texts_.size(); ++index) {
    // Taken from the controls after the writing, so that IsAsShown compares with what they really
    // hold.
    texts_[index] = dialog_.Item(kShownFields[index]).Text();
  }
}

bool CoordinateFields::ShowGpsPosition() {
  const Point& gps = MainMapView->GpsPoint();
  // Leaves before any field is written; ShowPositionOrFix relies on the false to empty them
  // instead.
  if (!gps.Flags.Has(PointPositionSet)) return false;
  Show(gps.Latitude, gps.Longitude);
  return true;
}

void CoordinateFields::ShowViewCentre() {
  const ViewTransform& view = MainMapView->Transform;
  Show(view.CentreLatitudeDegrees, view.CentreLongitudeDegrees);
}

void CoordinateFields::ShowPositionOrFix(const Point& point) {
  if (point.Flags.Has(PointPositionSet)) {
    Show(point.Latitude, point.Longitude);
  } else if (!ShowGpsPosition()) {
    Show(kAbsentCoordinate, kAbsentCoordinate);
  }
}

}  // namespace wexa
