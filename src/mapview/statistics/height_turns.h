#pragma once

namespace wexa {

// The climb and the descent of a run of heights, from turn to turn. A top, or a bottom, becomes a
// turn once the heights have come back from it by the threshold, so that smaller wobbles make
// none. The climb less the descent is always the last height less the first.
class HeightTurns {
 public:
  explicit HeightTurns(float first)
      : first_(first), last_(first), lowest_(first), highest_(first) {}

  void Add(float height, float threshold);
  // Counts the way from the last turn to the last height.
  void Finish();

  double Climb() const { return climb_; }
  double Descent() const { return descent_; }

 private:
  void Turn(float turn, float height);
  void Count(float from, float to);

  float first_;
  float last_;
  float lowest_;   // until the first turn
  float highest_;  // the same
  int sense_ = 0;  // +1 heading for a top, -1 for a bottom, 0 before the first turn
  float turn_ = 0;
  float furthest_ = 0;  // from the turn, in the sense
  double climb_ = 0;
  double descent_ = 0;
};

}  // namespace wexa
