#pragma once

#include <optional>

#include "core/allocation.h"
#include "core/data/track_chain.h"
#include "mapview/tracks/thinning_order.h"
#include "mapview/tracks/track_drawing.h"
#include "mapview/tracks/track_sums.h"
#include "mapview/transform/coordinates.h"
#include "mapview/transform/extent.h"
#include "mapview/transform/view_transform.h"

namespace wexa {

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

// One track with all that refers to its points: cursors, thinning, its sums and its drawing. None
// of these ever refers to a deleted point: every change of the track goes through Append, Change or
// a deletion here, which outdate the sums and the drawing from the point on. The caller holds the
// track lock throughout, and a pointer to a point of the live track is good only while it does.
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
  void SetStyle(TrackSection section, ColourWord style);

  // A cursor on a deleted point moves to the nearest point before it, or else after it.
  void Delete(TrackSection section);
  void Clear();
  // Deletes the oldest points until the track is at most that long.
  void TrimToLength(float km, bool join_far_points);
  // Merges neighbours until at most `budget` points are left, or only ends and gap points are.
  void Thin(int budget);

  // Kept up to date as the track changes, so that it costs no walk.
  double LengthKm(bool join_far_points) const;
  // Brings the sums up to date and returns the km.
  float UpdateSums(bool join_far_points);
  const TrackSums& Sums() const { return sums_; }
  // Along the track from its first point, as the last UpdateSums left them.
  float KmTo(const TrackPoint& point) const { return sums_.KmAt(sums_.OrdinalOf(point)); }
  float DaysTo(const TrackPoint& point) const { return sums_.DaysAt(sums_.OrdinalOf(point)); }
  // Numbers the points from 0 and writes their cumulative distance and time into them, for the
  // screens and files that read them there. Walks the whole track.
  void NumberPoints(bool join_far_points);

  // The part between the two cursors, in track order, when both are set; else the whole track.
  TrackSection Section() const;
  // The earliest wins a tie. A radius of 0 or less means no limit.
  TrackPoint* NearestPoint(HalfTurnPosition position, float radius_km) const;
  TrackPoint* NearestIndex(int index) const;

  const TrackDrawing& Drawing() const { return drawing_; }
  void BuildDisplayList(float step);
  void BuildVisibleList(const Projector& projector, float radius, bool never_empty) {
    drawing_.BuildVisibleList(projector, radius, never_empty);
  }
  void ProjectVisibleList(const Projector& projector) { drawing_.ProjectVisibleList(projector); }
  FitExtent RotateDisplayList(const ViewTransform& transform) {
    return drawing_.RotateDisplayList(transform);
  }

 private:
  enum class Removal { kErase, kMergeIntoPrevious };

  void CountStep(const TrackPoint* point, int sign);
  // Take the point, and the steps to and from it, out of what is kept up to date, and back in.
  void Uncount(TrackPoint& point);
  void Recount(TrackPoint& point);
  void Remove(TrackPoint& point, Removal how);
  // What is derived from the point, the step into it and anything after it must be found again.
  void Outdate(const TrackPoint& point);

  double recorded_length_ = 0;  // half-turns
  double gap_length_ = 0;
  bool sums_join_far_points_ = false;
  std::optional<ThinningOrder> thinning_;  // from the first thinning on
  TrackSums sums_;
  TrackDrawing drawing_;
};

}  // namespace wexa
