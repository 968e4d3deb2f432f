#include "mapview/statistics/climb_counter.h"

#include <algorithm>
#include <cmath>

namespace wexa {

template <typename Value>
void ClimbCounter::RunningSum::Cover(long from, long to, Value value) {
  while (last < to) sum += value(++last);
  while (first < from) sum -= value(first++);
}

ClimbCounter::ClimbCounter(const TrackPoint& first) { Take(first); }

void ClimbCounter::Add(const TrackPoint& point) {
  Take(point);
  // The turn-back of the point before this one is now known, and with it the whole reach of the
  // point kReach before that.
  if (counted_ + kReach + 2 <= taken_) CountNext();
}

void ClimbCounter::Take(const TrackPoint& point) {
  At(taken_++) = {.altitude = point.Altitude};
  if (taken_ < 3) return;
  const float before = At(taken_ - 3).altitude;
  Sample& middle = At(taken_ - 2);
  const float in = middle.altitude - before;
  const float out = At(taken_ - 1).altitude - middle.altitude;
  if ((in > 0 && out < 0) || (in < 0 && out > 0)) {
    middle.turn_back = std::min(std::abs(in), std::abs(out));
  }
}

void ClimbCounter::CountNext() {
  const long index = counted_++;
  altitudes_.Cover(index - kReach, std::min(index + kReach, taken_ - 1),
                   [this](long at) { return At(at).altitude; });
  turn_backs_.Cover(index - kReach, std::min(index + kReach, taken_ - 2),
                    [this](long at) { return At(at).turn_back; });
  const float noise = std::max(0.0F, turn_backs_.Mean());
  const float trusted = std::clamp((kNoisyNoise - noise) / (kNoisyNoise - kCleanNoise), 0.0F, 1.0F);
  const float altitude = At(index).altitude;
  // Written so that a wholly trusted altitude counts exactly as measured.
  const float height = altitude - (1 - trusted) * (altitude - altitudes_.Mean());
  if (!turns_) {
    turns_.emplace(height);
  } else {
    turns_->Add(height, kTurnMetres + kTurnPerNoise * noise);
  }
}

void ClimbCounter::Finish() {
  if (finished_) return;
  finished_ = true;
  while (counted_ < taken_) CountNext();
  turns_->Finish();
}

}  // namespace wexa
