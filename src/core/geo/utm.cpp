/*
 * Converts between degrees and UTM metres with truncated power series. The forward direction takes
 * the meridian arc of the latitude and adds terms in the longitude's distance from the central
 * meridian; scale and false offsets come last. The inverse takes those off first, finds the
 * latitude whose arc matches the northing, and corrects from there. Both get the ellipsoid terms
 * for their latitude from Parallel, in radians.
 */
#include "core/geo/utm.h"

#include <cmath>

#include "core/geo/half_turn.h"
#include "core/no_value.h"

namespace wexa {
namespace {

constexpr double kMajorAxis = 6378137.0;
constexpr double kMinorAxis = 6356752.314;
constexpr double kScale = 0.9996;
constexpr double kFalseEasting = 500000.0;
constexpr double kFalseNorthing = 10000000.0;

constexpr double kSecondEccentricity2 =
    (kMajorAxis * kMajorAxis - kMinorAxis * kMinorAxis) / (kMinorAxis * kMinorAxis);

// The third flattening and its powers.
constexpr double kN = (kMajorAxis - kMinorAxis) / (kMajorAxis + kMinorAxis);
constexpr double kN2 = kN * kN;
constexpr double kN3 = kN2 * kN;
constexpr double kN4 = kN3 * kN;
constexpr double kN5 = kN4 * kN;

// The arc from equator to pole is this times pi / 2, because every sine of the series is zero
// there.
constexpr double kRectifyingRadius = (kMajorAxis + kMinorAxis) / 2 * (1 + kN2 / 4 + kN4 / 64);

// The coefficients of sin 2x, sin 4x, sin 6x and sin 8x.
using SineSeries = double[4];
// Turns a latitude into an angle proportional to the arc; kFootpointSeries turns it back. Both
// stop at the fifth power of kN, so they are inverses only to that order.
constexpr SineSeries kArcSeries = {
    -3 * kN / 2 + 9 * kN3 / 16 - 3 * kN5 / 32,
    15 * kN2 / 16 - 15 * kN4 / 32,
    -35 * kN3 / 48 + 105 * kN5 / 256,
    315 * kN4 / 512,
};
constexpr SineSeries kFootpointSeries = {
    3 * kN / 2 - 27 * kN3 / 32 + 269 * kN5 / 512,
    21 * kN2 / 16 - 55 * kN4 / 32,
    151 * kN3 / 96 - 417 * kN5 / 128,
    1097 * kN4 / 512,
};

double AddSineSeries(double angle, const SineSeries& series) {
  double sum = angle;
  for (int i = 0; i < 4; ++i) sum += series[i] * std::sin(2 * (i + 1) * angle);
  return sum;
}

// What the series of both directions need to know of the ellipsoid at one latitude.
struct Parallel {
  explicit Parallel(double latitude) : cos(std::cos(latitude)), t(std::tan(latitude)) {}

  // Both conversions unpack these members by position, and later ones are computed from earlier
  // ones, so a change of order or number must be matched there.
  double cos;
  double t;
  double t2 = t * t;
  double t4 = t2 * t2;
  double t6 = t4 * t2;
  double nu2 = kSecondEccentricity2 * cos * cos;
  double nu4 = nu2 * nu2;
  // On the equator the root equals kMajorAxis / kMinorAxis, so this gives kMajorAxis.
  double normal_radius = kMajorAxis * kMajorAxis / (kMinorAxis * std::sqrt(1 + nu2));
};

// Accepts the signed zone. Zone 31, or -31, gives 6 * 31 - 183 = 3 degrees.
double CentralMeridian(int zone) { return DegreesToRadians(6 * std::fabs(zone) - 183); }

}  // namespace

int UtmZoneOf(double longitude) {
  // The formula would give (180 + 180) / 6 + 1 = 61 here.
  if (longitude == 180) return kLastUtmZone;
  // Bounded only so that a damaged longitude still converts to an integer.
  return static_cast<int>(std::fmin((longitude + 180) / 6 + 1, NoValue));
}

double ComputeMeridianArc(double latitude) {
  return kRectifyingRadius * AddSineSeries(latitude, kArcSeries);
}

double ComputeFootpointLatitude(double arc) {
  return AddSineSeries(arc / kRectifyingRadius, kFootpointSeries);
}

UtmPosition LatLonToUtm(double latitude, double longitude) {
  if (IsAbsentCoordinate(latitude) || IsAbsentCoordinate(longitude)) {
    return {kAbsentCoordinate, kAbsentCoordinate, -NoValue};
  }
  const int zone = UtmZoneOf(longitude);
  const double phi = DegreesToRadians(latitude);
  const auto [cos, t, t2, t4, t6, nu2, nu4, radius] = Parallel(phi);

  const double c3 = 1 - t2 + nu2;
  const double c4 = 5 - t2 + 9 * nu2 + 4 * nu4;
  const double c5 = 5 - 18 * t2 + t4 + 14 * nu2 - 58 * t2 * nu2;
  const double c6 = 61 - 58 * t2 + t4 + 270 * nu2 - 330 * t2 * nu2;
  const double c7 = 61 - 479 * t2 + 179 * t4 - t6;
  const double c8 = 1385 - 3111 * t2 + 543 * t4 - t6;

  const double a = cos * (DegreesToRadians(longitude) - CentralMeridian(zone));
  const double a2 = a * a;
  // Odd powers of a over their factorials, nested: a + c3 a^3 / 6 + c5 a^5 / 120 + c7 a^7 / 5040,
  // times the radius.
  const double x = radius * a * (1 + a2 * (c3 / 6 + a2 * (c5 / 120 + a2 * c7 / 5040)));
  // Only even powers, so points equally far east and west of the central meridian get the same
  // northing.
  const double y = ComputeMeridianArc(phi) +
                   radius * t * a2 * (0.5 + a2 * (c4 / 24 + a2 * (c6 / 720 + a2 * c8 / 40320)));

  // Latitude 0, longitude 3 gives 500000, 0 and zone 31: the equator counts as north. South of it
  // y is negative, and the false northing makes it positive.
  return {x * kScale + kFalseEasting, y * kScale + (y < 0 ? kFalseNorthing : 0),
          latitude < 0 ? -zone : zone};
}

LatLon UtmToLatLon(double easting, double northing, int zone) {
  if (IsAbsentCoordinate(easting) || IsAbsentCoordinate(northing)) {
    return {kAbsentCoordinate, kAbsentCoordinate};
  }
  const double x = (easting - kFalseEasting) / kScale;
  // The zone's sign alone tells the hemisphere; a northing does not reveal it.
  const double y = (northing - (zone < 0 ? kFalseNorthing : 0)) / kScale;
  // The latitude at which the central meridian has this northing. The true latitude differs by the
  // even powers of d below.
  const double footpoint = ComputeFootpointLatitude(y);
  const auto [cos, t, t2, t4, t6, nu2, nu4, radius] = Parallel(footpoint);

  const double p2 = -1 - nu2;
  const double p3 = -1 - 2 * t2 - nu2;
  const double p4 = 5 + 3 * t2 + 6 * nu2 - 6 * t2 * nu2 - 3 * nu4 - 9 * t2 * nu4;
  const double p5 = 5 + 28 * t2 + 24 * t4 + 6 * nu2 + 8 * t2 * nu2;
  const double p6 = -61 - 90 * t2 - 45 * t4 - 107 * nu2 + 162 * t2 * nu2;
  const double p7 = -61 - 662 * t2 - 1320 * t4 - 720 * t6;
  const double p8 = 1385 + 3633 * t2 + 4095 * t4 + 1575 * t6;

  const double d = x / radius;
  const double d2 = d * d;
  const double north = t * d2 * (p2 / 2 + d2 * (p4 / 24 + d2 * (p6 / 720 + d2 * p8 / 40320)));
  const double east = d / cos * (1 + d2 * (p3 / 6 + d2 * (p5 / 120 + d2 * p7 / 5040)));

  return {RadiansToDegrees(footpoint + north), RadiansToDegrees(CentralMeridian(zone) + east)};
}

}  // namespace wexa
