#pragma once

namespace wexa {

// Degrees on WGS84, south and west negative.
struct LatLon {
  double Latitude = 0;
  double Longitude = 0;
};

struct UtmPosition {
  double Easting = 0;
  double Northing = 0;
  int Zone = 0;  // 1 to 60, negative in the southern hemisphere
};

// An absent input gives -NoValue in every output. No range is checked.
UtmPosition LatLonToUtm(double latitude, double longitude);
LatLon UtmToLatLon(double easting, double northing, int zone);

// The metres of meridian from the equator to a latitude in radians, and the inverse.
double ComputeMeridianArc(double latitude);
double ComputeFootpointLatitude(double arc);

}  // namespace wexa
