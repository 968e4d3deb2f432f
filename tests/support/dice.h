#pragma once

#include <iterator>
#include <random>

namespace wexa {

// Chance that repeats itself for the same seed.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // From 0 to `count` - 1; 0 when there is no choice.
  int Below(int count) { return count > 1 ? static_cast<int>(engine_() % count) : 0; }
  int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
  bool OneIn(int count) { return Below(count) == 0; }

  template <typename Choices>
  const auto& Among(const Choices& choices) {
    return choices[Below(static_cast<int>(std::size(choices)))];
  }

 private:
  std::minstd_rand engine_;
};

}  // namespace wexa
