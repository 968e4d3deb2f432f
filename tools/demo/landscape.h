#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace wexa::demo {

// An invented valley with a lake, a village and a path round the lake.

// Metres east and north of the middle of the map.
struct Spot {
  double east = 0;
  double north = 0;
};

inline constexpr double kMapSideMetres = 3000;

double Distance(Spot a, Spot b);
double LatitudeOf(Spot spot);
double LongitudeOf(Spot spot);

inline constexpr double kLakeLevelMetres = 640;
// The ground's height in metres; below the lake level it is the lake's bed.
double Elevation(Spot spot);
// Trees stand where this is above zero.
double Woodland(Spot spot);

// Smooth lines, as spots a few metres apart.
std::vector<Spot> LakePath();  // ends where it begins
std::vector<Spot> SummitPath();
std::vector<Spot> Road();
std::vector<Spot> Stream();

struct Landmark {
  std::wstring_view name;
  std::wstring_view icon;
  Spot spot;
};
std::span<const Landmark> Landmarks();

}  // namespace wexa::demo
