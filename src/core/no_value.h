#pragma once

namespace wexa {

// None, no index or unset, for integers and reals alike. Files hold it too.
inline constexpr int NoValue = 999999;

// What stands for a latitude, longitude, easting or northing that is not there.
inline constexpr double kAbsentCoordinate = -NoValue;

constexpr bool IsAbsentCoordinate(double coordinate) { return coordinate <= kAbsentCoordinate; }

}  // namespace wexa
