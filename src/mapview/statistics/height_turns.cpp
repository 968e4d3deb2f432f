/*
 * Adds up climb and descent leg by leg: a leg is counted only once a later height confirms the
 * turn that ends it, or when Finish closes the run.
 */
#include "mapview/statistics/height_turns.h"

#include <algorithm>

namespace wexa {

void HeightTurns::Add(float height, float threshold) {
  last_ = height;
  if (sense_ == 0) {
    // The first height is a turn of its own; the first true one is the lowest or the highest.
    lowest_ = std::min(lowest_, height);
    highest_ = std::max(highest_, height);
    // With a threshold of 2, the heights 10, 9, 11 count 1 of descent from 10 to 9, and the climb
    // then starts at 9.
    if (height - lowest_ >= threshold) {
      Count(first_, lowest_);
      sense_ = +1;
      Turn(lowest_, height);
    } else if (highest_ - height >= threshold) {
      Count(first_, highest_);
      sense_ = -1;
      Turn(highest_, height);
    }
    return;
  }
  if (sense_ * (height - furthest_) > 0) furthest_ = height;
  if (sense_ * (furthest_ - height) >= threshold) {
    Count(turn_, furthest_);
    sense_ = -sense_;
    Turn(furthest_, height);
  }
}

void HeightTurns::Turn(float turn, float height) {
  turn_ = turn;
  furthest_ = height;
}

void HeightTurns::Finish() {
  if (sense_ == 0) return Count(first_, last_);
  Count(turn_, furthest_);
  Count(furthest_, last_);
}

void HeightTurns::Count(float from, float to) {
  if (to > from) {
    climb_ += to - from;
  } else {
    descent_ += from - to;
  }
}

}  // namespace wexa
