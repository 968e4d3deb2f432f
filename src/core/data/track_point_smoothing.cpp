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

// Walks the neighbours of one side and returns that side's end of the climb window; with means,
// adds to them the neighbours that count. Without, and where the times go one way, it ends with
// the window.
const TrackPoint& WalkSide(const TrackPoint& centre, Side side, Means* means,
                           bool in_order = false) {
  const double climb_seconds = ClimbSpeedPeriod + kSecondsTolerance;
  const TrackPoint* climb_end = &centre;
  const TrackPoint* point = &centre;
  double metres = 0;
  for (int step = 0; step < kReach && (point = Neighbour(*point, side)); ++step) {
    const double seconds = std::abs(DaysBetween(*point, centre)) * kSecondsPerDay;
    if (step == 0 || seconds <= climb_seconds) {
      climb_end = point;
    } else if (!means && in_order) {
      break;
    }
    if (!means) continue;
    const TrackPoint& step_start = side == Side::kBefore ? *point : *point->Previous;
    metres += step_start.DistanceToNext * kMetresPerHalfTurn;
    if (step % kStride != 0) continue;

    means->altitude.Add(point->Altitude, 1 / (1 + Square(Square(metres / kHalfWeightMetres))));
    const double time_weight = 1 / (1 + Square(seconds / kHalfWeightSeconds));
    means->speed.Add(point->Speed, time_weight);
    means->signal.Add(point->Signal, time_weight);
  }
  return *climb_end;
}

float ClimbRateBetween(const TrackPoint& earliest, const TrackPoint& latest) {
  const double minutes = std::abs(DaysBetween(earliest, latest)) * 24 * 60;
  return minutes > kShortestClimbMinutes
             ? static_cast<float>((latest.Altitude - earliest.Altitude) / minutes)
             : 0;
}

// The climb rate alone, for a point whose means have not changed.
void SmoothClimb(TrackPoint& point, bool in_order) {
  point.ClimbRate = ClimbRateBetween(WalkSide(point, Side::kBefore, nullptr, in_order),
                                     WalkSide(point, Side::kAfter, nullptr, in_order));
}

// Whether time only goes on, in one zone, over what the neighbours of the points up to a reach
// before `last` span: a climb window of theirs, once left, is then not entered again.
bool InOrderBefore(const TrackPoint& last) {
  const TrackPoint* point = &last;
  for (int step = 0; step < 2 * kReach && point->Previous; ++step, point = point->Previous) {
    const TrackPoint& before = *point->Previous;
    if (before.ZoneOffset != point->ZoneOffset || !(before.Time <= point->Time)) return false;
  }
  return true;
}

}  // namespace

void TrackPoint::Smooth() {
  Means means{{Altitude}, {Speed}, {Signal}};
  const TrackPoint& earliest = WalkSide(*this, Side::kBefore, &means);
  const TrackPoint& latest = WalkSide(*this, Side::kAfter, &means);
  SmoothedAltitude = means.altitude.Mean();
  SmoothedSpeed = means.speed.Mean();
  SmoothedSignal = means.signal.Mean();
  ClimbRate = ClimbRateBetween(earliest, latest);
}

void TrackPoint::SmoothAround() {
  Smooth();
  // A last point is added or changed alone. Before it, a point's means take it in only where it
  // lies a multiple of the stride after it, and the rest of them, its own side before included,
  // stay as they were; only its climb window may reach the new point.
  const bool last = Next == nullptr;
  const bool in_order = last && InOrderBefore(*this);
  for (const Side side : {Side::kBefore, Side::kAfter}) {
    TrackPoint* point = this;
    for (int step = 0; step < kReach && (point = Neighbour(*point, side)); ++step) {
      if (!last || step % kStride == 0) {
        point->Smooth();
      } else {
        SmoothClimb(*point, in_order);
      }
    }
  }
}

}  // namespace wexa
