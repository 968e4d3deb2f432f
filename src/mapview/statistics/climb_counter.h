#pragma once

#include <array>
#include <optional>

#include "core/data/track_point.h"
#include "mapview/statistics/height_turns.h"

namespace wexa {

// The climb and the descent of one segment of a track, fed point by point.
//
// Where the measured altitude is clean, each of its turns counts down to kTurnMetres, so that a
// clean hill counts in full, its small dips included. Where it jitters, the mean altitude of the
// points around counts in its place, and a turn must be larger the more it jitters, so that a
// receiver's wandering altitude makes no hills. Both are taken over the points within kReach on
// either side, and the jitter as how far the altitude turns back at each of them: so a point is
// counted once kReach more have come, or once the segment is finished.
class ClimbCounter {
 public:
  static constexpr int kReach = 50;
  // Metres of turning back, on average a point, up to which the measured altitude is wholly
  // trusted, and from which the mean alone is.
  static constexpr float kCleanNoise = 0.02f;
  static constexpr float kNoisyNoise = 0.06f;
  static constexpr float kTurnMetres = 0.5f;
  static constexpr float kTurnPerNoise = 20;  // metres of turn for each metre of that average

  explicit ClimbCounter(const TrackPoint& first);
  void Add(const TrackPoint& point);
  // Counts what is left of the segment; nothing can be added after it.
  void Finish();

  double Climb() const { return turns_ ? turns_->Climb() : 0; }
  double Descent() const { return turns_ ? turns_->Descent() : 0; }

 private:
  struct Sample {
    float altitude = 0;
    float turn_back = 0;  // where the altitude turns back here, the smaller of its two steps
  };

  // The sum of a value over a run of points that only moves on.
  struct RunningSum {
    long first;
    long last = first - 1;
    double sum = 0;

    template <typename Value>
    void Cover(long from, long to, Value value);
    float Mean() const { return last >= first ? static_cast<float>(sum / (last - first + 1)) : 0; }
  };

  // A sample is kept while the reach of a point still to count holds it, or has just left it.
  static constexpr long kKept = 128;
  static_assert(kKept >= 2 * kReach + 3 && (kKept & (kKept - 1)) == 0);

  Sample& At(long index) { return samples_[index & (kKept - 1)]; }
  void Take(const TrackPoint& point);
  void CountNext();

  std::array<Sample, kKept> samples_;
  long taken_ = 0;
  long counted_ = 0;
  RunningSum altitudes_{.first = 0};
  RunningSum turn_backs_{.first = 1};  // the first and the last point have none
  std::optional<HeightTurns> turns_;
  bool finished_ = false;
};

}  // namespace wexa
