#include "mapview/statistics/climb_counter.h"

#include <algorithm>

namespace wexa {

void ClimbCounter::Run::Take(float smoothed, float altitude, bool last_turn_moves) {
  const float ahead = sense * altitude;
  best = std::max(best, ahead);
  beyond = std::max(beyond, -ahead);
  if (last_turn_moves) last_turn_now = std::max(last_turn_now, -ahead);
  if (sense * (smoothed - furthest) > 0) {
    furthest = smoothed;
    beyond = -ahead;
    last_turn = last_turn_now;
  }
}

ClimbCounter::ClimbCounter(const TrackPoint& first)
    : first_(first.Altitude), last_(first.Altitude), settled_(first.Altitude) {
  for (const int sense : {+1, -1}) {
    Run& run = sense > 0 ? rising_ : falling_;
    const float ahead = sense * first.Altitude;
    run = {.sense = sense,
           .furthest = first.SmoothedAltitude,
           .best = ahead,
           .beyond = -ahead,
           .last_turn = -ahead,
           .last_turn_now = -ahead};
  }
}

void ClimbCounter::Add(const TrackPoint& point) {
  const float smoothed = point.SmoothedAltitude;
  last_ = point.Altitude;
  if (started_) {
    run_.Take(smoothed, last_, true);
    if (run_.HasTurned(smoothed)) Turn(run_, smoothed, last_);
    return;
  }
  // The first point is a turn of its own, whose height is its own.
  for (Run* run : {&rising_, &falling_}) {
    run->Take(smoothed, last_, false);
    if (run->HasTurned(smoothed)) return Turn(*run, smoothed, last_);
  }
}

// The candidate of `run` becomes the last turn, and the point here the next candidate.
void ClimbCounter::Turn(const Run& run, float smoothed, float altitude) {
  const float last_turn = -run.sense * run.last_turn;
  Count(settled_, last_turn);
  settled_ = last_turn;
  run_ = {.sense = -run.sense,
          .furthest = smoothed,
          .best = run.beyond,
          .beyond = run.sense * altitude,
          .last_turn = run.best,
          .last_turn_now = run.best};
  started_ = true;
}

void ClimbCounter::Finish() {
  if (finished_) return;
  finished_ = true;
  if (!started_) return Count(first_, last_);
  // Nothing turns after the last turn: it spans the rest of the segment.
  const float last_turn = run_.sense * run_.last_turn_now * -1;
  Count(settled_, last_turn);
  Count(last_turn, last_);
}

void ClimbCounter::Count(float from, float to) {
  if (to > from) {
    climb_ += to - from;
  } else {
    descent_ += from - to;
  }
}

}  // namespace wexa
