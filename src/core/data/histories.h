#pragma once

#include <vector>

#include "core/geo/half_turn.h"
#include "core/time/day_stamp.h"

namespace wexa {

// A ring of the most recent positions. It holds nothing until it is resized.
class PositionHistory {
 public:
  // Discards every sample. A capacity below 1 is 1.
  void Resize(int capacity);
  void Clear();
  void Add(HalfTurn longitude, HalfTurn latitude, DayStamp time);

  // The km/h by which the distance to the target shrank over the ring, negative when it grew.
  // NoValue with fewer than 3 samples or no elapsed time.
  float GetApproachSpeed(HalfTurn target_longitude, HalfTurn target_latitude) const;

  int Capacity() const { return static_cast<int>(ring_.size()); }
  int SampleCount() const { return sample_count_; }

 protected:
  struct Sample {
    HalfTurn longitude = 0;
    HalfTurn latitude = 0;
    DayStamp time = 0;
    float altitude = 0;
    float distance = 0;  // metres travelled since the last clearing
  };

  void Push(const Sample& sample);
  bool HasEnoughSamples() const { return sample_count_ >= 3; }
  Sample& Newest() { return ring_[NewestSlot()]; }
  const Sample& Newest() const { return ring_[NewestSlot()]; }
  const Sample& Oldest() const;

 private:
  int NewestSlot() const;

  std::vector<Sample> ring_;
  int WritePosition = 0;
  int sample_count_ = 0;
};

// From the oldest sample to the newest.
struct AltitudeChange {
  float altitude = 0;  // metres
  float distance = 0;  // metres
  float minutes = 0;
};

// The same ring with altitudes and the distance travelled, for vertical speed and glide ratio.
class AltitudeHistory : public PositionHistory {
 public:
  void Add(HalfTurn longitude, HalfTurn latitude, float altitude, DayStamp time);

  // All 0 with fewer than 3 samples.
  AltitudeChange GetChange() const;

  // A sample within a metre of the newest one only replaces that one's altitude and time.
  bool MergeNearSamples = false;
};

}  // namespace wexa
