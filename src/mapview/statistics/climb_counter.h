#pragma once

#include "core/data/track_point.h"

namespace wexa {

// The climb and the descent of one segment of a track, fed point by point.
//
// The smoothed altitude tells where the track turns from rising to falling: only where it turns
// back by kTurnMetres, so that the receiver's wandering altitude makes no hills. The height of each
// turn is the highest, or lowest, measured altitude between the turns on either side of it, so that
// a clean hill counts in full, its top and its foot included.
class ClimbCounter {
 public:
  static constexpr float kTurnMetres = 2;

  explicit ClimbCounter(const TrackPoint& first);
  void Add(const TrackPoint& point);
  // Counts what is left of the segment; nothing can be added after it.
  void Finish();

  double Climb() const { return climb_; }
  double Descent() const { return descent_; }

 private:
  // The way to the next turn. Sense +1 heads for a top, -1 for a bottom; altitudes are kept times
  // the sense, so that the best is the greatest.
  struct Run {
    int sense = 0;
    float furthest = 0;       // smoothed, of the furthest point of the run: the candidate turn
    float best = 0;           // measured, since the last turn
    float beyond = 0;         // measured, the other way, since the candidate
    float last_turn = 0;      // the last turn's best, the other way, up to the candidate
    float last_turn_now = 0;  // the same, up to here

    void Take(float smoothed, float altitude, bool last_turn_moves);
    bool HasTurned(float smoothed) const { return sense * (furthest - smoothed) >= kTurnMetres; }
  };

  void Turn(const Run& run, float smoothed, float altitude);
  void Count(float from, float to);

  float first_ = 0;
  float last_ = 0;
  float settled_ = 0;  // the turn before the last one, which no point can move any more
  Run run_;            // once the smoothed altitude has turned
  Run rising_;         // until then, from the start
  Run falling_;
  bool started_ = false;
  bool finished_ = false;
  double climb_ = 0;
  double descent_ = 0;
};

}  // namespace wexa
