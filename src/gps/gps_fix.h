#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/time/day_stamp.h"

namespace wexa {

// What the receiver last said. A field keeps its value until a sentence supplies a new one.
struct GpsFix {
  double Latitude = 0;   // degrees, south negative
  double Longitude = 0;  // degrees, west negative
  float Speed = 0;       // km/h
  float Altitude = 0;    // metres
  int Course = 0;        // whole degrees, not reduced: 359.6 gives 360
  float Signal = 0;      // dB, the power sum of the satellites used
  DayStamp Time = 0;     // of the run's clock when the position was last found valid

  bool operator==(const GpsFix&) const = default;
};

// A fix that can be recorded: on the globe, with finite numbers, and not the zeros that a file cut
// by a power failure may end in. A damaged journal can hold anything.
bool IsPlausible(const GpsFix& fix);

// The crash journal is a plain sequence of these records: the fields above, little-endian.
inline constexpr std::size_t kGpsFixRecordSize = 40;

std::vector<std::uint8_t> PackGpsFix(const GpsFix& fix);
GpsFix UnpackGpsFix(std::span<const std::uint8_t, kGpsFixRecordSize> record);

}  // namespace wexa
