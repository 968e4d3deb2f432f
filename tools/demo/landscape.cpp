/*
 * Computes an invented valley from formulas, with no stored terrain. Ground height and tree cover
 * are sums of smooth hills and layered noise that depend on nothing but the spot and fixed seeds,
 * so repeated calls agree. Paths, road and stream are curves through hand-placed knots in the same
 * metres. Moving the lake, a hill or a knot therefore means checking the others against it.
 */
#include "demo/landscape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace wexa::demo {
namespace {

constexpr double kMiddleLatitude = 45.5;
constexpr double kMiddleLongitude = 6.2;
constexpr double kMetresPerDegree = 111'319.49;

constexpr Spot kSummit{620, 760};

constexpr Landmark kLandmarks[] = {
    {L"Car park", L"Parking", {-190, -335}}, {L"Inn", L"Food", {230, -255}},
    {L"Jetty", L"Anchor", {345, -30}},       {L"Viewpoint", L"Photo", {150, 400}},
    {L"Spring", L"Water", {-330, 350}},      {L"Campsite", L"Camp", {-560, -90}},
    {L"Mont Velmora", L"Summit", kSummit},
};

// From -1 to 1, the same for the same corner of the grid.
double CornerValue(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps by definition, and negative grid numbers convert to it in a defined
  // way. The final division maps 0 to 2^32 - 1 onto about 0 to 2, and taking off 1 centres that on
  // zero.
  std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u + seed;
  hash = (hash ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u) * 0xC2B2AE3Du;
  hash = (hash ^ hash >> 15) * 0x27D4EB2Fu;
  return (hash ^ hash >> 13) / double{0x7FFFFFFF} - 1;
}

// Runs from 0 to 1 with zero slope at both ends, so neighbouring noise cells join without a
// crease. Ease(0.5) is 0.5.
double Ease(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double Noise(double x, double y, std::uint32_t seed) {
  // Rounds down even below zero: x = -0.5 falls in column -1 with a fraction of 0.5, where a plain
  // cast would give column 0 and a negative fraction.
  const int column = static_cast<int>(std::floor(x));
  const int row = static_cast<int>(std::floor(y));
  const auto along = [&](int at_row) {
    return std::lerp(CornerValue(column, at_row, seed), CornerValue(column + 1, at_row, seed),
                     Ease(x - column));
  };
  return std::lerp(along(row), along(row + 1), Ease(y - row));
}

// Noise with ever finer detail. Each layer is turned, so that the grid does not show.
double Roughness(Spot spot, double feature_metres, std::uint32_t seed) {
  double x = spot.east / feature_metres;
  double y = spot.north / feature_metres;
  double sum = 0;
  // The weights add up to 1.65, which bounds the result at about 1.65 either way. With features of
  // 190 m the layers have cells of 190, 90, 43 and 21 m.
  for (const double weight : {1.0, 0.42, 0.17, 0.06}) {
    // A rotation, as 0.8² + 0.6² = 1. The new x waits in a variable because the next line still
    // needs the old one.
    const double turned_x = 0.8 * x - 0.6 * y;
    y = 0.6 * x + 0.8 * y;
    x = turned_x;
    // Each call uses up four seeds in a row, so callers keep theirs at least four apart to get
    // unrelated patterns.
    sum += weight * Noise(x, y, seed++);
    x *= 2.1;
    y *= 2.1;
  }
  return sum;
}

double Hill(Spot spot, Spot top, double height, double radius) {
  // At a distance of one radius the height has dropped to 1/e, about 37%.
  const double reach = Distance(spot, top) / radius;
  return height * std::exp(-reach * reach);
}

// 1 on the lake's rough outline, 0 in its middle.
double LakeReach(Spot spot) { return std::hypot(spot.east / 370, spot.north / 215); }

// A Catmull-Rom curve from the second knot to the last but one.
std::vector<Spot> Curve(const std::vector<Spot>& knots) {
  constexpr double kStepMetres = 6;
  std::vector<Spot> line;
  // The first and last knots only steer the direction at the ends. At least two knots are needed,
  // as the last but one is read below.
  for (std::size_t i = 1; i + 2 < knots.size(); ++i) {
    // The added 1 keeps steps above zero even for knots that coincide. Knots 176 m apart give 29 +
    // 1 = 30 steps.
    const int steps = static_cast<int>(Distance(knots[i], knots[i + 1]) / kStepMetres) + 1;
    for (int step = 0; step < steps; ++step) {
      // Stays below 1, so a knot shared by two stretches is added once, by the later one; the end
      // of the line is added after the loop.
      const double t = static_cast<double>(step) / steps;
      const auto blend = [&](double Spot::*axis) {
        const double a = knots[i - 1].*axis, b = knots[i].*axis;
        const double c = knots[i + 1].*axis, d = knots[i + 2].*axis;
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
      };
      line.push_back({blend(&Spot::east), blend(&Spot::north)});
    }
  }
  line.push_back(knots[knots.size() - 2]);
  return line;
}

}  // namespace

double Distance(Spot a, Spot b) { return std::hypot(a.east - b.east, a.north - b.north); }

double LatitudeOf(Spot spot) { return kMiddleLatitude + spot.north / kMetresPerDegree; }

// Uses the cosine of the middle latitude everywhere, so equal metres are equal degrees all over
// the map and its edges stay straight.
double LongitudeOf(Spot spot) {
  return kMiddleLongitude +
         spot.east / (kMetresPerDegree * std::cos(kMiddleLatitude * std::numbers::pi / 180));
}

double Elevation(Spot spot) {
  // Negative in the lake, zero on the shore, positive on land; the roughness makes the shoreline
  // irregular.
  const double inland = LakeReach(spot) - 1 + 0.17 * Roughness(spot, 190, 11);
  const double basin = 42 * std::tanh(inland / 1.6);
  const double hills = Hill(spot, kSummit, 230, 430) + Hill(spot, {-780, 800}, 170, 480) +
                       Hill(spot, {-1150, -300}, 110, 380) + Hill(spot, {1250, -150}, 120, 400) +
                       Hill(spot, {300, -1300}, 130, 480) + 24 * (1.3 + Roughness(spot, 380, 23));
  // Inside the lake the ease is zero, so hills cannot lift the bed. In the middle, without
  // roughness, the height is 640 + 42 * tanh(-0.625), about 617 m.
  return kLakeLevelMetres + basin + hills * Ease(std::clamp(inland / 2.2, 0.0, 1.0));
}

double Woodland(Spot spot) {
  // At the village centre 1.8 outweighs the largest roughness plus 0.12, 1.77, so no trees stand
  // there.
  const double village = Hill(spot, {120, -430}, 1.8, 330);
  const double above_the_trees = Hill(spot, kSummit, 2.2, 260);
  return Roughness(spot, 330, 47) + 0.12 - village - above_the_trees;
}

std::vector<Spot> LakePath() {
  // The last three knots repeat the first three, so the loop closes at {-130, -330} without a
  // kink. Change them in pairs.
  return Curve({{-340, -250},
                {-130, -330},
                {40, -285},
                {200, -290},
                {370, -205},
                {455, -60},
                {440, 120},
                {330, 225},
                {205, 320},
                {20, 290},
                {-140, 320},
                {-320, 255},
                {-450, 110},
                {-465, -90},
                {-340, -250},
                {-130, -330},
                {40, -285}});
}

std::vector<Spot> SummitPath() {
  // The drawn part starts at {205, 320}, which is also a knot of the lake path, so the two paths
  // meet.
  return Curve({{150, 280},
                {205, 320},
                {330, 400},
                {480, 420},
                {400, 540},
                {590, 560},
                {520, 680},
                kSummit,
                {680, 800}});
}

std::vector<Spot> Road() {
  // Drawn from east -1520 to 1520, just past the map's edges at 1500 either way.
  return Curve({{-1900, -1100},
                {-1520, -930},
                {-1000, -800},
                {-600, -520},
                {-150, -410},
                {250, -420},
                {620, -480},
                {980, -720},
                {1520, -800},
                {1900, -800}});
}

std::vector<Spot> Stream() {
  // Enters beyond the north edge and ends at {-120, 130}, inside the lake.
  return Curve({{0, 1700},
                {-40, 1520},
                {-130, 1250},
                {-60, 1020},
                {-150, 800},
                {-90, 600},
                {-170, 440},
                {-110, 290},
                {-120, 130},
                {-120, 0}});
}

std::span<const Landmark> Landmarks() { return kLandmarks; }

}  // namespace wexa::demo
