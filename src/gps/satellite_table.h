#pragma once

#include <array>

namespace wexa {

inline constexpr int kMaxSatellites = 64;
inline constexpr int kStrongestSnr = 45;

struct SatelliteInfo {
  int Prn = 0;
  int Snr = 0;        // dB-Hz, at most 45; negative when the satellite is not used in the solution
  int Elevation = 0;  // degrees above the horizon
  int Azimuth = 0;    // degrees clockwise from north

  bool operator==(const SatelliteInfo&) const = default;
};

using SatelliteArray = std::array<SatelliteInfo, kMaxSatellites>;

struct SatelliteTable {
  SatelliteArray Entries{};
  int Count = 0;
};

}  // namespace wexa
