#include "mapview/tracks/track_layer.h"

#include <algorithm>
#include <cstdlib>

namespace wexa {
namespace {

// No step on the globe is this long. One that is comes from a damaged file, and would spoil the
// running length for good.
constexpr float kImpossibleStep = 4.0f;

// The sums can be taken up again from every so many points, as well as from the last but one.
constexpr int kSumsMarkSpacing = 256;

}  // namespace

void TrackLayer::CountStep(const TrackPoint* point, int sign) {
  if (!point || !(point->DistanceToNext < kImpossibleStep)) return;
  double& length = point->Flags.Has(TrackGapAfter) ? gap_length_ : recorded_length_;
  length += sign * static_cast<double>(point->DistanceToNext);
}

void TrackLayer::Uncount(TrackPoint& point) {
  Outdate(point);
  if (thinning_) thinning_->Erase(point);
  CountStep(point.Previous, -1);
  CountStep(&point, -1);
}

void TrackLayer::Recount(TrackPoint& point) {
  if (thinning_) thinning_->Insert(point);
  CountStep(point.Previous, +1);
  CountStep(&point, +1);
}

// Every point that leaves the layer leaves here. The chain looks after its ends and the cursors.
void TrackLayer::Remove(TrackPoint& point, Removal how) {
  TrackPoint* const previous = point.Previous;
  if (summed_end_ == &point) summed_end_ = previous;
  Uncount(point);

  if (how == Removal::kMergeIntoPrevious) {
    CountStep(previous->Previous, -1);
    Outdate(*previous);
    thinning_->Erase(*previous);
    MergeWithNext(*previous);
    Recount(*previous);
  } else {
    if (thinning_) thinning_->ResetCursor();
    Erase(point);
    CountStep(previous, +1);
  }
  if (Count() <= 1) recorded_length_ = gap_length_ = 0;  // sheds the rounding errors
}

void TrackLayer::Delete(TrackSection section) {
  if (!section.First || !section.Last) return;
  thinning_.reset();  // the points on either side get new neighbours
  const TrackPoint* const stop = section.Last->Next;
  for (TrackPoint* point = section.First; point != stop;) {
    TrackPoint* const next = point->Next;
    Remove(*point, Removal::kErase);
    point = next;
  }
}

void TrackLayer::Clear() { Delete({First(), Last()}); }

void TrackLayer::Thin(int budget) {
  while (Count() > budget) {
    if (!thinning_) thinning_.emplace(static_cast<const TrackChain&>(*this));
    TrackPoint* const point = thinning_->TakeNext();
    if (!point) return;
    Remove(*point->Next, Removal::kMergeIntoPrevious);
  }
}

void TrackLayer::TrimToLength(float km, bool join_far_points) {
  while (!IsEmpty() && LengthKm(join_far_points) > km) Remove(*First(), Removal::kErase);
}

void TrackLayer::MarkGapAtEnd() {
  if (TrackPoint* last = Last()) last->Flags.Set(TrackGapAfter);
}

// What is drawn of the points keeps their style.
void TrackLayer::SetStyle(TrackSection section, ColourWord style) {
  if (!section.First) return;
  Outdate(*section.First);
  for (TrackPoint* point = section.First; point; point = point->Next) {
    point->Style = style;
    if (point == section.Last) break;
  }
}

double TrackLayer::LengthKm(bool join_far_points) const {
  return (recorded_length_ + (join_far_points ? gap_length_ : 0)) * kKmPerHalfTurn;
}

void TrackLayer::Outdate(const TrackPoint& point) {
  while (!sums_marks_.empty() && sums_marks_.back().index >= point.Index) sums_marks_.pop_back();
  OutdateDisplayLists(point);
}

float TrackLayer::UpdateSums(bool join_far_points) {
  if (join_far_points != sums_join_far_points_ || IsEmpty()) sums_marks_.clear();
  sums_join_far_points_ = join_far_points;
  // The last point takes in the fixes merged into it without notice.
  while (!sums_marks_.empty() && sums_marks_.back().index >= Last()->Index) sums_marks_.pop_back();

  TrackPoint* point = First();
  int index = 0;
  double km = 0;
  double days = 0;
  float highest = 0;
  float lowest = IsEmpty() ? 0 : 10000;
  std::int64_t rounded_altitudes = 0;
  summed_points_.resize(Count());
  if (sums_marks_.empty()) summed_gaps_.clear();
  if (!sums_marks_.empty()) {
    const SumsMark& mark = sums_marks_.back();
    point = mark.point->Next;
    index = mark.index + 1;
    km = mark.km;
    days = mark.days;
    highest = mark.highest;
    lowest = mark.lowest;
    if (ContinuesAfter(*mark.point, join_far_points)) {
      km += mark.point->DistanceToNext * kKmPerHalfTurnF;
    }
    // A cut may have opened a gap after the point since.
    SummedPoint& marked = summed_points_[mark.index];
    marked.GapAfter = mark.point->Flags.Has(TrackGapAfter);
    rounded_altitudes = marked.RoundedAltitudes;
    summed_gaps_.erase(std::ranges::lower_bound(summed_gaps_, mark.index), summed_gaps_.end());
    if (marked.GapAfter) summed_gaps_.push_back(mark.index);
  }
  for (; point; point = point->Next) {
    highest = std::max(highest, point->Altitude);
    lowest = std::min(lowest, point->Altitude);
    if (point->Previous && ContinuesBefore(*point, join_far_points)) {
      days += point->Time - point->Previous->Time;
    }
    point->Index = index;
    point->CumulativeDistance = static_cast<float>(km);
    point->CumulativeTime = static_cast<float>(days);
    rounded_altitudes += ScreenRounding(point->Altitude);
    const bool gap_after = point->Flags.Has(TrackGapAfter);
    summed_points_[index] = {point->CumulativeDistance, point->Altitude, gap_after,
                             rounded_altitudes};
    if (gap_after) summed_gaps_.push_back(index);
    if (point->Next && (index % kSumsMarkSpacing == 0 || point->Next == Last())) {
      // Only one mark stands off the spacing: the newest.
      if (!sums_marks_.empty() && sums_marks_.back().index % kSumsMarkSpacing != 0) {
        sums_marks_.pop_back();
      }
      sums_marks_.push_back({point, index, km, days, highest, lowest});
    }
    ++index;
    if (ContinuesAfter(*point, join_far_points)) km += point->DistanceToNext * kKmPerHalfTurnF;
  }
  summed_end_ = Last();
  summed_highest_ = highest;
  summed_lowest_ = lowest;
  return static_cast<float>(km);
}

TrackSection TrackLayer::Section() const {
  if (!ReplayCursor || !SelectionCursor) return {First(), Last()};
  if (ReplayCursor->Index < SelectionCursor->Index) return {ReplayCursor, SelectionCursor};
  return {SelectionCursor, ReplayCursor};
}

TrackPoint* TrackLayer::NearestPoint(HalfTurnPosition position, float radius_km) const {
  TrackPoint* nearest = nullptr;
  float limit = SearchLimit(radius_km);
  for (TrackPoint& point : *this) {
    if (const float distance = OffsetBetween(PositionOf(point), position).Length();
        distance < limit) {
      nearest = &point;
      limit = distance;
    }
  }
  return nearest;
}

TrackPoint* TrackLayer::NearestIndex(int index) const {
  const auto miss = [index](const TrackPoint& point) {
    return std::llabs(static_cast<long long>(point.Index) - index);
  };
  TrackPoint* nearest = First();
  for (TrackPoint& point : *this) {
    if (miss(point) < miss(*nearest)) nearest = &point;
  }
  return nearest;
}

}  // namespace wexa
