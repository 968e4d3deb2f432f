#pragma once

#include "core/geo/lat_lon.h"

namespace wexa {

inline constexpr int kLastUtmZone = 60;

struct UtmPosition {
  double Easting = 0;
  double Northing = 0;
  int Zone = 0;  // 1 to 60, negative in the southern hemisphere
};

// The zone's number, without the sign of a hemisphere.
int UtmZoneOf(double longitude);

// An absent input gives -NoValue in every output. No range is checked.
UtmPosition LatLonToUtm(double latitude, double longitude);
LatLon UtmToLatLon(double easting, double northing, int zone);

// The metres of meridian from the equator to a latitude in radians, and the inverse.
double ComputeMeridianArc(double latitude);
double ComputeFootpointLatitude(double arc);

}  // namespace wexa
