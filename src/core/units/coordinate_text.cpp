#include "core/units/coordinate_text.h"

#include <cmath>

#include "core/geo/utm.h"
#include "core/no_value.h"
#include "core/text/format.h"
#include "core/units/sexagesimal.h"

namespace wexa {
namespace {

char HemisphereLetter(double value, CoordinateAxis axis) {
  if (axis == CoordinateAxis::kLongitude) return value >= 0 ? 'E' : 'W';
  return value >= 0 ? 'N' : 'S';
}

template <typename Char>
std::basic_string<Char> FormatMinutes(const Char* format, double degrees, CoordinateAxis axis) {
  constexpr int kParts = 10000;
  const std::int64_t parts = CountSubdivisions(std::abs(degrees), {60, kParts});
  return Sprintf(format, parts / kParts / 60, parts / kParts % 60, parts % kParts,
                 HemisphereLetter(degrees, axis));
}

std::wstring FormatUtmPart(double value, CoordinateAxis axis) {
  if (axis != CoordinateAxis::kUtmZone) return Sprintf(L"%0.0Lf", value);
  return Sprintf(L"%0.0Lf%c", std::abs(value), HemisphereLetter(value, axis));
}

}  // namespace

std::string FormatNmeaLatLon(double degrees, CoordinateAxis axis) {
  const bool longitude = axis == CoordinateAxis::kLongitude;
  return FormatMinutes(longitude ? "%03d%02d.%04d,%c," : "%02d%02d.%04d,%c,", degrees, axis);
}

std::wstring FormatDegMin(double degrees, CoordinateAxis axis) {
  return FormatMinutes(L"%d°%02d.%04d%c", degrees, axis);
}

std::wstring FormatDegMinSec(double degrees, CoordinateAxis axis) {
  const std::int64_t hundredths = CountSubdivisions(std::abs(degrees), {60, 60, 100});
  const std::int64_t seconds = hundredths / 100;
  return Sprintf(L"%d°%02d'%02d.%02d%c", seconds / 3600, seconds / 60 % 60, seconds % 60,
                 hundredths % 100, HemisphereLetter(degrees, axis));
}

std::wstring FormatCoordinate(double value, CoordinateAxis axis, CoordinateFormat format) {
  if (IsAbsentCoordinate(value)) return {};
  switch (format) {
    case CoordinateFormat::kDegrees:
      return Sprintf(L"%0.6Lf%c", std::abs(value), HemisphereLetter(value, axis));
    case CoordinateFormat::kDegreesMinutes: return FormatDegMin(value, axis);
    case CoordinateFormat::kDegreesMinutesSeconds: return FormatDegMinSec(value, axis);
    case CoordinateFormat::kUtm: return FormatUtmPart(value, axis);
  }
  return {};
}

std::wstring FormatPosition(double latitude, double longitude, CoordinateFormat format) {
  using enum CoordinateAxis;
  if (format < CoordinateFormat::kDegrees || format > CoordinateFormat::kUtm) return {};
  if (format != CoordinateFormat::kUtm) {
    return FormatCoordinate(latitude, kLatitude, format) + L"," +
           FormatCoordinate(longitude, kLongitude, format);
  }
  const UtmPosition utm = LatLonToUtm(latitude, longitude);
  return FormatCoordinate(utm.Easting, kLongitude, format) + L" " +
         FormatCoordinate(utm.Northing, kLatitude, format) + L" " +
         FormatCoordinate(utm.Zone, kUtmZone, format);
}

}  // namespace wexa
