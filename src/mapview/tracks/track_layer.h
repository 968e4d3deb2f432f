#pragma once

#include <optional>

#include "core/allocation.h"
#include "core/data/track_chain.h"
#include "mapview/tracks/thinning_order.h"
#include "mapview/transform/coordinates.h"

namespace wexa {

struct Projector;

// A run of points of one layer, both ends included. Both are null for an empty layer.
struct TrackSection {
  TrackPoint* First = nullptr;
  TrackPoint* Last = nullptr;
};

inline HalfTurnPosition PositionOf(const TrackPoint& point) {
  return {point.Latitude, point.Longitude};
}

// Whether the step from the point to the next, or from the previous to the point, is part of the
// track, for its sums and its drawing.
inline bool ContinuesAfter(const TrackPoint& point, bool join_far_points) {
  return join_far_points || !point.Flags.Has(TrackGapAfter);
}
inline bool ContinuesBefore(const TrackPoint& point, bool join_far_points) {
  return join_far_points || !point.Flags.Has(TrackGapBefore);
}

// One track with all that refers to its points: cursors, sums, thinning and display lists. None of
// these ever refers to a deleted point. The caller holds the track lock throughout, and a pointer
// to a point of the live track is good only while it does.
class TrackLayer : private TrackChain {
 public:
  using TrackChain::begin;
  using TrackChain::Count;
  using TrackChain::end;
  using TrackChain::First;
  using TrackChain::IsEmpty;
  using TrackChain::Last;
  // Set on the live track only.
  using TrackChain::ReplayCursor;
  using TrackChain::SelectionCursor;

  // Appends a point, which `fill` sets. When `fill` returns false, or memory runs out (reported
  // as `error_code`), the layer stays as it was and the result is null.
  template <typename Fill>
  TrackPoint* Append(int error_code, Fill fill) {
    TrackPoint* point = nullptr;
    if (!TryAllocate(error_code, [&] { point = &TrackChain::Append(); })) return nullptr;
    bool filled = false;
    Change(*point, [&] { filled = fill(*point); });
    if (filled) return point;
    Delete({point, point});
    return nullptr;
  }

  // Runs `change`, which may move the point or alter the gaps on either side of it.
  template <typename Function>
  void Change(TrackPoint& point, Function change) {
    Uncount(point);
    change();
    Recount(point);
  }

  // The next point appended starts a new segment.
  void MarkGapAtEnd();

  // A cursor on a deleted point moves to the nearest point before it, or else after it.
  void Delete(TrackSection section);
  void Clear();
  // Deletes the oldest points until the track is at most that long.
  void TrimToLength(float km, bool join_far_points);
  // Merges neighbours until at most `budget` points are left, or only ends and gap points are.
  void Thin(int budget);

  // Kept up to date as the track changes, so that it costs no walk.
  double LengthKm(bool join_far_points) const;
  // Renumbers the points from 0 and sets their cumulative distance and time. Returns the km.
  float UpdateSums(bool join_far_points);
  // The highest altitude (never below 0) and the lowest (never above 10,000 m) that the last
  // UpdateSums met on its way; both 0 for an empty track.
  float SummedHighestAltitude() const { return summed_highest_; }
  float SummedLowestAltitude() const { return summed_lowest_; }
  // The point up to which the sums are valid.
  TrackPoint* SummedTrackEnd() const { return summed_end_; }

  // The part between the two cursors, in track order, when both are set; else the whole track.
  TrackSection Section() const;
  // The earliest wins a tie. A radius of 0 or less means no limit.
  TrackPoint* NearestPoint(HalfTurnPosition position, float radius_km) const;
  TrackPoint* NearestIndex(int index) const;

  // The points that are at least about `step` half-turns of path apart, with the ends and the gap
  // points, linked by DisplayNext; and those of them near the view, linked by VisibleNext. Both
  // lists are emptied by any change of the track.
  TrackPoint* TrackDisplayList() const { return display_head_; }
  TrackPoint* TrackVisibleList() const { return visible_head_; }
  void BuildDisplayList(float step);
  // Also sets ViewX and ViewY. With `never_empty` the first node stands in when none is near.
  void BuildVisibleList(const Projector& projector, float radius, bool never_empty);

 private:
  enum class Removal { kErase, kMergeIntoPrevious };

  void CountStep(const TrackPoint* point, int sign);
  // Take the point, and the steps to and from it, out of what is kept up to date, and back in.
  void Uncount(TrackPoint& point);
  void Recount(TrackPoint& point);
  void Remove(TrackPoint& point, Removal how);
  void DropDisplayLists();

  double recorded_length_ = 0;  // half-turns
  double gap_length_ = 0;
  TrackPoint* summed_end_ = nullptr;
  float summed_highest_ = 0;
  float summed_lowest_ = 0;
  std::optional<ThinningOrder> thinning_;  // from the first thinning on
  TrackPoint* display_head_ = nullptr;
  TrackPoint* visible_head_ = nullptr;
  float display_step_ = 0;
};

}  // namespace wexa
