/*
 * Owns the points of a track through raw links: Append releases a new point into the chain, and
 * Erase takes it back and deletes it. Clear and MergeWithNext delete through Erase, so the ends,
 * the count and the cursors are kept right in one place. Means are weighted by the number of fixes
 * already merged into each point, so repeated merging does not favour later points.
 */
#include "core/data/track_chain.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace wexa {
namespace {

// Along the shorter arc, so that 350 and 10 give north.
int MeanCourse(const TrackPoint& a, const TrackPoint& b) {
  // Adding 360 keeps the sum positive, so the remainder is never negative. For 350 and 10 with
  // equal counts, from is 710 and to is 730; their mean of 720 gives 0.
  const std::int64_t from = a.Course + 360;
  const std::int64_t to = from + NormaliseDegrees(b.Course - a.Course + 180) - 180;
  const std::int64_t sum = from * a.MergedFixCount + to * b.MergedFixCount;
  return static_cast<int>(sum / (std::int64_t{a.MergedFixCount} + b.MergedFixCount) % 360);
}

}  // namespace

TrackSample MergedSample(const TrackPoint& a, const TrackPoint& b) {
  // Added as doubles, since two large int counts could overflow; the stored count is capped
  // further down.
  const double count = static_cast<double>(a.MergedFixCount) + b.MergedFixCount;
  const auto mean = [&]<typename Value>(Value TrackPoint::*field) {
    const double sum = double{a.*field} * a.MergedFixCount + double{b.*field} * b.MergedFixCount;
    return static_cast<Value>(sum / count);
  };
  // Weighed from the first point, so that two across longitude 180 stay there.
  const HalfTurn east = LongitudeStep(a.Longitude, b.Longitude) * b.MergedFixCount / count;
  // b's moment as a's zone tells it: a change of summer time may lie between them.
  const DayStamp b_time = b.Time + (b.ZoneOffset - a.ZoneOffset) / kMinutesPerDay;
  return {
      .longitude = WrapLongitude(a.Longitude + east),
      .latitude = mean(&TrackPoint::Latitude),
      .speed = mean(&TrackPoint::Speed),
      .altitude = mean(&TrackPoint::Altitude),
      .course = MeanCourse(a, b),
      .signal = mean(&TrackPoint::Signal),
      .merged_fix_count =
          static_cast<int>(std::min<double>(count, std::numeric_limits<int>::max())),
      .style = a.Style,
      .time = (a.Time * a.MergedFixCount + b_time * b.MergedFixCount) / count,
      .zone_offset = a.ZoneOffset,
  };
}

TrackPoint& TrackChain::Append() {
  TrackPoint* point = std::make_unique<TrackPoint>().release();
  point->Previous = last_;
  point->Index = last_ ? last_->Index + 1 : 0;
  (last_ ? last_->Next : first_) = point;
  last_ = point;
  ++count_;
  return *point;
}

void TrackChain::Erase(TrackPoint& point) {
  // Declared first so that the point is deleted last, after its links have been read.
  const std::unique_ptr<TrackPoint> erased(&point);
  for (TrackPoint** cursor : {&ReplayCursor, &SelectionCursor}) {
    if (*cursor == &point) *cursor = point.Previous ? point.Previous : point.Next;
  }
  (point.Previous ? point.Previous->Next : first_) = point.Next;
  (point.Next ? point.Next->Previous : last_) = point.Previous;
  // Only after the relinking, as the distance is measured to the new Next.
  if (point.Previous) point.Previous->UpdateDistanceToNext();
  --count_;
}

void TrackChain::Clear() {
  while (first_) Erase(*first_);
}

void TrackChain::MergeWithNext(TrackPoint& point) {
  if (!point.Next) return;
  // Taken while both points exist. Set comes after the erasure, so that its distances refer to the
  // new neighbour.
  const TrackSample merged = MergedSample(point, *point.Next);
  Erase(*point.Next);
  point.Set(merged);
}

}  // namespace wexa
