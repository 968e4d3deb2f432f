#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace wexa {

// Splits an angle or a time into whole units, sixtieths and so on, and carries the rounding of the
// last step back up. The result counts that last step: `steps` {60, 60} turn hours into seconds.
// Exactly one half is not rounded up.
inline std::int64_t CountSubdivisions(double magnitude, std::initializer_list<int> steps) {
  constexpr double kLargest = 1e12;
  double whole = 0;
  double fraction = std::modf(magnitude < kLargest ? magnitude : kLargest, &whole);
  auto count = static_cast<std::int64_t>(whole);
  for (const int step : steps) {
    fraction = std::modf(fraction * step, &whole);
    count = count * step + static_cast<std::int64_t>(whole);
  }
  return fraction > 0.5 ? count + 1 : count;
}

}  // namespace wexa
