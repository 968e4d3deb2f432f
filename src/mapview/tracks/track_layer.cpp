#include "mapview/tracks/track_layer.h"

#include <algorithm>
#include <cstdlib>

namespace wexa {
namespace {

// No step on the globe is this long. One that is comes from a damaged file, and would spoil the
// running length for good.
constexpr float kImpossibleStep = 4.0f;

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
  if (TrackPoint* last = Last()) Change(*last, [last] { last->Flags.Set(TrackGapAfter); });
}

void TrackLayer::SetStyle(TrackSection section, ColourWord style) {
  if (!section.First) return;
  for (TrackPoint* point = section.First; point; point = point->Next) {
    point->Style = style;
    if (point == section.Last) break;
  }
  drawing_.Restyle(*section.First, *section.Last);
}

double TrackLayer::LengthKm(bool join_far_points) const {
  return (recorded_length_ + (join_far_points ? gap_length_ : 0)) * kKmPerHalfTurn;
}

void TrackLayer::Outdate(const TrackPoint& point) {
  sums_.Outdate(point);
  drawing_.Outdate(point);
}

float TrackLayer::UpdateSums(bool join_far_points) {
  sums_join_far_points_ = join_far_points;
  sums_.Update(*this, join_far_points);
  return sums_.Km();
}

void TrackLayer::NumberPoints(bool join_far_points) {
  UpdateSums(join_far_points);
  int index = 0;
  for (TrackPoint& point : *this) {
    point.CumulativeDistance = sums_.KmAt(static_cast<std::size_t>(index));
    point.CumulativeTime = sums_.DaysAt(static_cast<std::size_t>(index));
    point.Index = index++;
  }
  // The sums and the drawing know the points by their former numbers. The order stays, and so does
  // all else.
  sums_.Clear();
  UpdateSums(join_far_points);
  drawing_.Renumber();
}

// The sums of the other layers are brought up to date only here.
void TrackLayer::BuildDisplayList(float step) {
  sums_.Update(*this, sums_join_far_points_);
  drawing_.BuildDisplayList(sums_, step);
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
