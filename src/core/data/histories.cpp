/*
 * Turns a ring of recent positions into rates of change by comparing its oldest sample with its
 * newest. Resize must come first, because Push drops samples while the ring has no slots.
 * AltitudeHistory adds a running distance to the samples, so the path length over the ring is one
 * subtraction. Samples must arrive in time order, since age is judged by slot and not by time.
 */
#include "core/data/histories.h"

#include <algorithm>
#include <cmath>

#include "core/allocation.h"
#include "core/no_value.h"

namespace wexa {
namespace {

constexpr float kMergeMetres = 1;
constexpr int kRingMemoryError = 3001;

float HalfTurnsBetween(HalfTurn longitude1, HalfTurn latitude1, HalfTurn longitude2,
                       HalfTurn latitude2) {
  // Half-turns times pi are radians, so this scales the step by the cosine of the mean latitude:
  // at 60 degrees, 1/3 of a half-turn, it halves.
  const double east =
      LongitudeStep(longitude2, longitude1) * std::cos((latitude1 + latitude2) * kPi / 2);
  const double north = latitude1 - latitude2;
  return static_cast<float>(std::sqrt(east * east + north * north));
}

}  // namespace

void PositionHistory::Resize(int capacity) {
  Clear();
  ring_.clear();
  TryAllocate(kRingMemoryError, [&] { ring_ = std::vector<Sample>(std::max(capacity, 1)); });
}

void PositionHistory::Clear() { WritePosition = sample_count_ = 0; }

void PositionHistory::Add(HalfTurn longitude, HalfTurn latitude, DayStamp time) {
  Push({longitude, latitude, time});
}

float PositionHistory::GetApproachSpeed(HalfTurn target_longitude, HalfTurn target_latitude) const {
  if (!HasEnoughSamples()) return NoValue;
  const float hours = static_cast<float>(Newest().time - Oldest().time) * 24;
  if (hours <= 0) return NoValue;
  const auto distance_from = [&](const Sample& sample) {
    return HalfTurnsBetween(sample.longitude, sample.latitude, target_longitude, target_latitude);
  };
  return (distance_from(Oldest()) - distance_from(Newest())) * kKmPerHalfTurnF / hours;
}

void PositionHistory::Push(const Sample& sample) {
  // An empty ring has capacity 0, and the remainder below would divide by zero.
  if (ring_.empty()) return;
  ring_[WritePosition] = sample;
  WritePosition = (WritePosition + 1) % Capacity();
  sample_count_ = std::min(sample_count_ + 1, Capacity());
}

const PositionHistory::Sample& PositionHistory::Oldest() const {
  // A full ring overwrites its oldest sample next. With 5 slots and 7 samples pushed,
  // WritePosition is 2, the slot of the third.
  return ring_[sample_count_ == Capacity() ? WritePosition : 0];
}

int PositionHistory::NewestSlot() const {
  return (WritePosition == 0 ? Capacity() : WritePosition) - 1;
}

void AltitudeHistory::Add(HalfTurn longitude, HalfTurn latitude, float altitude, DayStamp time) {
  if (SampleCount() == 0) return Push({longitude, latitude, time, altitude});
  Sample& newest = Newest();
  const float metres = HalfTurnsBetween(newest.longitude, newest.latitude, longitude, latitude) *
                       kKmPerHalfTurnF * 1000;
  if (MergeNearSamples && metres <= kMergeMetres) {
    // Position and distance stay, so slow creep still counts: in a straight line, steps of 0.4 m
    // merge twice and the third is pushed with 1.2 m.
    newest.altitude = altitude;
    newest.time = time;
  } else {
    Push({longitude, latitude, time, altitude, newest.distance + metres});
  }
}

AltitudeChange AltitudeHistory::GetChange() const {
  if (!HasEnoughSamples()) return {};
  return {.altitude = Newest().altitude - Oldest().altitude,
          .distance = Newest().distance - Oldest().distance,
          .minutes = static_cast<float>(Newest().time - Oldest().time) * 24 * 60};
}

}  // namespace wexa
