/*
 * Fills the cosine and sine tables during static initialisation, one entry per whole degree.
 */
#include "mapview/transform/trig_tables.h"

#include <cmath>
#include <numbers>

namespace wexa {
namespace {

template <typename Value>
std::array<Value, kTrigTableSize> Tabulate(double (*function)(double)) {
  std::array<Value, kTrigTableSize> table{};
  for (int degrees = 0; degrees < kTrigTableSize; ++degrees) {
    // Computed in double for the float tables as well, and rounded once. Entry 90 is the function
    // at half pi.
    table[degrees] = static_cast<Value>(function(degrees / 180.0 * std::numbers::pi));
  }
  return table;
}

// Plain functions to point to, as std::cos and std::sin are overloaded.
double Cosine(double radians) { return std::cos(radians); }
double Sine(double radians) { return std::sin(radians); }

}  // namespace

const std::array<double, kTrigTableSize> CosTable = Tabulate<double>(Cosine);
const std::array<double, kTrigTableSize> SinTable = Tabulate<double>(Sine);
const std::array<float, kTrigTableSize> CosTableF = Tabulate<float>(Cosine);
const std::array<float, kTrigTableSize> SinTableF = Tabulate<float>(Sine);

}  // namespace wexa
