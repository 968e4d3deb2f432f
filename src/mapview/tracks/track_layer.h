#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/allocation.h"
#include "core/data/track_chain.h"
#include "mapview/tracks/thinning_order.h"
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

// What the sums leave of a point, for walks along the whole track that need no more.
struct SummedPoint {
  float CumulativeDistance;
  float Altitude;
  bool GapAfter;
  std::int64_t RoundedAltitudes;  // the sum of the altitudes to the metre, up to this point
};

// A node of a visible list, by its place in the display list, with the reach of the list up to it
// and what drawing it takes.
struct VisibleNode {
  std::size_t display_index;
  ViewExtent reach;
  PixelPoint screen;
  ColourWord style;
  bool gap_after;
};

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
  // Renumbers the points from 0 and sets their cumulative distance and time. Returns the km. Only
  // the points from the first one changed since the last call are walked again.
  float UpdateSums(bool join_far_points);
  // The highest altitude (never below 0) and the lowest (never above 10,000 m) that the last
  // UpdateSums met on its way; both 0 for an empty track.
  float SummedHighestAltitude() const { return summed_highest_; }
  float SummedLowestAltitude() const { return summed_lowest_; }
  // The point up to which the sums are valid.
  TrackPoint* SummedTrackEnd() const { return summed_end_; }
  // The points as the last UpdateSums left them, by Index, and the Index of each that carries a
  // gap after it.
  const std::vector<SummedPoint>& SummedPoints() const { return summed_points_; }
  const std::vector<std::size_t>& SummedGaps() const { return summed_gaps_; }

  // The part between the two cursors, in track order, when both are set; else the whole track.
  TrackSection Section() const;
  // The earliest wins a tie. A radius of 0 or less means no limit.
  TrackPoint* NearestPoint(HalfTurnPosition position, float radius_km) const;
  TrackPoint* NearestIndex(int index) const;

  // The points that are at least about `step` half-turns of path apart, with the ends and the gap
  // points, linked by DisplayNext; and those of them near the view, linked by VisibleNext. Both
  // lists are null from any change of the track until they are built again, which walks only the
  // points from the change on.
  TrackPoint* TrackDisplayList() const;
  TrackPoint* TrackVisibleList() const { return visible_head_; }
  void BuildDisplayList(float step);
  // Also sets ViewX and ViewY. With `never_empty` the first node stands in when none is near.
  // While the view stays as it was, only the display nodes added since the last call are tested.
  void BuildVisibleList(const Projector& projector, float radius, bool never_empty);
  // Sets ScreenX and ScreenY of the visible nodes; of the new ones only, while the view stays.
  void ProjectVisibleList(const Projector& projector);
  // The visible list as ProjectVisibleList left it, to be drawn without a walk of the points.
  // Empty while a node stands in, or before the list is placed.
  std::span<const VisibleNode> PlacedVisibleNodes() const;
  // The last one is the track's last point.
  std::size_t DisplayNodeCount() const { return display_nodes_.size(); }
  // How far the visible nodes reach from the centre.
  const ViewExtent& VisibleExtent() const { return visible_extent_; }
  // Sets RotatedEast and RotatedNorth of the display nodes, and returns their box. Nodes that kept
  // their place in the list since a call with the same rotation and centre latitude are not
  // turned again.
  FitExtent RotateDisplayList(const ViewTransform& transform);

 private:
  enum class Removal { kErase, kMergeIntoPrevious };

  // Where the sums stood after a point, before the step from it was added.
  struct SumsMark {
    const TrackPoint* point;
    int index;
    double km;
    double days;
    float highest;
    float lowest;
  };
  // A node of the display list and the path carried past it.
  struct DisplayNode {
    TrackPoint* point;
    float path;
  };

  void CountStep(const TrackPoint* point, int sign);
  // Take the point, and the steps to and from it, out of what is kept up to date, and back in.
  void Uncount(TrackPoint& point);
  void Recount(TrackPoint& point);
  void Remove(TrackPoint& point, Removal how);
  // What is derived from the point, the step into it and anything after it must be found again.
  void Outdate(const TrackPoint& point);
  void OutdateDisplayLists(const TrackPoint& point);
  void DropVisibleList();
  TrackPoint& VisiblePoint(const VisibleNode& node) const {
    return *display_nodes_[node.display_index].point;
  }

  double recorded_length_ = 0;  // half-turns
  double gap_length_ = 0;
  TrackPoint* summed_end_ = nullptr;
  float summed_highest_ = 0;
  float summed_lowest_ = 0;
  std::vector<SumsMark> sums_marks_;  // in track order
  std::vector<SummedPoint> summed_points_;
  std::vector<std::size_t> summed_gaps_;
  bool sums_join_far_points_ = false;
  std::optional<ThinningOrder> thinning_;  // from the first thinning on
  std::vector<DisplayNode> display_nodes_;
  bool display_complete_ = false;
  float display_step_ = 0;
  TrackPoint* visible_head_ = nullptr;
  ViewExtent visible_extent_;
  // What the visible list was built for, and its nodes placed on the screen for.
  struct VisibleFor {
    Projector projector;
    float radius;
    bool never_empty;
    bool operator==(const VisibleFor&) const = default;
  };
  std::optional<VisibleFor> visible_for_;
  std::vector<VisibleNode> visible_nodes_;
  std::size_t visible_tested_ = 0;  // display nodes that were tested for visible_for_
  std::optional<Projector> placed_for_;
  std::size_t visible_placed_ = 0;        // visible nodes that were placed for placed_for_
  std::vector<FitExtent> rotated_boxes_;  // of the display nodes up to each
  int rotation_ = -1;                     // of the rotated boxes
  double rotation_cos_latitude_ = 0;
};

}  // namespace wexa
