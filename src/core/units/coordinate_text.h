#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace wexa {

enum class CoordinateFormat {
  kDegrees = 0,
  kDegreesMinutes = 1,
  kDegreesMinutesSeconds = 2,
  kUtm = 3,
};

// In UTM the latitude's place is the northing's, and the longitude's the easting's.
enum class CoordinateAxis { kLatitude = 0, kLongitude = 1, kUtmZone = 2 };

// "4830.0000,N," and "00215.0000,W,".
std::string FormatNmeaLatLon(double degrees, CoordinateAxis axis);
// "48°30.0000N"
std::wstring FormatDegMin(double degrees, CoordinateAxis axis);
// "48°30'00.00N"
std::wstring FormatDegMinSec(double degrees, CoordinateAxis axis);

// An empty text for an absent value. In UTM the value is already in metres, or is a signed zone.
std::wstring FormatCoordinate(double value, CoordinateAxis axis, CoordinateFormat format);

// "latitude,longitude", or "easting northing zone".
std::wstring FormatPosition(double latitude, double longitude, CoordinateFormat format);

struct ParsedCoordinate {
  std::optional<double> value;
  // Without a value, the faulty characters: the whole text when it is out of range.
  std::size_t fault_begin = 0;
  std::size_t fault_end = 0;
};

// Reads a typed coordinate, and turns its hemisphere letter to upper case in `text`.
ParsedCoordinate ParseCoordinate(std::wstring& text, CoordinateAxis axis, CoordinateFormat format);

}  // namespace wexa
