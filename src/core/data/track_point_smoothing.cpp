#include <cmath>

#include "core/data/track_point.h"

namespace wexa {
namespace {

constexpr int kReach = 100;  // neighbours on each side
constexpr int kStride = 3;   // of which every third one counts

// Where a neighbour counts half.
constexpr double kHalfWeightMetres = 250;
constexpr double kHalfWeightSeconds = 300;

constexpr double kShortestClimbMinutes = 1.0 / 600;
// Whole seconds are not exact in days.
constexpr double kSecondsTolerance = 0.001;

enum class Side { kBefore, kAfter };

// Null at the end of the segment.
TrackPoint* Neighbour(const TrackPoint& point, Side side) {
  TrackPoint* neighbour = side == Side::kBefore ? point.Previous : point.Next;
  const TrackPointFlags beyond_gap = side == Side::kBefore ? TrackGapAfter : TrackGapBefore;
  return neighbour && !neighbour->Flags.Has(beyond_gap) ? neighbour : nullptr;
}

constexpr double Square(double value) { return value * value; }

struct WeightedMean {
  void Add(double value, double weight) {
    sum += value * weight;
    weights += weight;
  }
  float Mean() const { return static_cast<float>(sum / weights); }

  double sum;
  double weights = 1;
};

struct Means {
  WeightedMean altitude, speed, signal;
};

// Adds the neighbours of one side, and returns that side's end of the climb window.
const TrackPoint& AddSide(const TrackPoint& centre, Side side, Means& means) {
  const double climb_seconds = ClimbSpeedPeriod + kSecondsTolerance;
  const TrackPoint* climb_end = &centre;
  const TrackPoint* point = &centre;
  double metres = 0;
  for (int step = 0; step < kReach && (point = Neighbour(*point, side)); ++step) {
    const double seconds = std::abs(DaysBetween(*point, centre)) * kSecondsPerDay;
    const TrackPoint& step_start = side == Side::kBefore ? *point : *point->Previous;
    metres += step_start.DistanceToNext * kMetresPerHalfTurn;
    if (step == 0 || seconds <= climb_seconds) climb_end = point;
    if (step % kStride != 0) continue;

    means.altitude.Add(point->Altitude, 1 / (1 + Square(Square(metres / kHalfWeightMetres))));
    const double time_weight = 1 / (1 + Square(seconds / kHalfWeightSeconds));
    means.speed.Add(point->Speed, time_weight);
    means.signal.Add(point->Signal, time_weight);
  }
  return *climb_end;
}

}  // namespace

void TrackPoint::Smooth() {
  Means means{{Altitude}, {Speed}, {Signal}};
  const TrackPoint& earliest = AddSide(*this, Side::kBefore, means);
  const TrackPoint& latest = AddSide(*this, Side::kAfter, means);
  SmoothedAltitude = means.altitude.Mean();
  SmoothedSpeed = means.speed.Mean();
  SmoothedSignal = means.signal.Mean();

  const double minutes = std::abs(DaysBetween(earliest, latest)) * 24 * 60;
  ClimbRate = minutes > kShortestClimbMinutes
                  ? static_cast<float>((latest.Altitude - earliest.Altitude) / minutes)
                  : 0;
}

void TrackPoint::SmoothAround() {
  Smooth();
  for (const Side side : {Side::kBefore, Side::kAfter}) {
    TrackPoint* point = this;
    for (int step = 0; step < kReach && (point = Neighbour(*point, side)); ++step) point->Smooth();
  }
}

}  // namespace wexa
