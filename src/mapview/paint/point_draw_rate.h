#pragma once

#include <algorithm>
#include <cstdlib>

namespace wexa {

// How many points a paint may draw, now that `count` of them took `milliseconds`. Small changes are
// ignored, so that the points at the limit do not flicker.
inline int NextPointDrawRate(int rate, int count, int milliseconds) {
  constexpr int kPointTimeMs = 200;
  constexpr int kIgnoredPercent = 10;
  constexpr int kLowestRate = 25;
  if (count <= 0 || milliseconds <= 0) return rate;

  const long long measured = 1LL * count * kPointTimeMs / milliseconds;
  if (measured != 0 && std::abs(measured - rate) * 100 / measured > kIgnoredPercent) {
    rate = static_cast<int>(measured);
  }
  return std::max(rate, kLowestRate);
}

}  // namespace wexa
