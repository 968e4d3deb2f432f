#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "mapview/tracks/track_sums.h"
#include "mapview/transform/extent.h"
#include "mapview/transform/view_transform.h"

namespace wexa {

// A point of the display list, with what the view has made of it. What the drawing and the
// rebuilding of the list read of every node comes first, within a few bytes of one another.
struct DisplayNode {
  TrackPoint* point;
  // Of the point, so that drawing walks the nodes alone.
  int index;
  ColourWord style;
  PixelPoint screen;  // while the node is placed
  float path;         // carried past it toward the next node
  bool gap_after;
  ViewOffset offset;  // while the node is visible
  std::uint32_t rotated_for;
  HalfTurnPosition position;
  double cos_latitude;
  RotatedPosition rotated;  // while rotated_for is the drawing's
};

// What the drawing of one track keeps from paint to paint: the display list (the points at least
// about `step` half-turns of path apart, with the ends and the gap points), their rotated box, and
// the visible list (those of them near the view) with their places on the screen. Each is brought
// up to date from the first change on; what a node knows of its own place is kept as long as its
// point stays where it was.
class TrackDrawing {
 public:
  // Before the point changes or leaves the track, or right after it joins.
  void Outdate(const TrackPoint& point);
  void Clear();
  // The style of the points of the section changed.
  void Restyle(const TrackPoint& first, const TrackPoint& last);
  // The points were numbered anew, in the same order.
  void Renumber();

  // The sums are up to date with the track.
  void BuildDisplayList(const TrackSums& sums, float step);
  // Empty from any change of the track until it is built again.
  std::span<const DisplayNode> DisplayNodes() const;

  // Also sets the nodes' offsets. With `never_empty` the first node stands in when none is near.
  // While the view stays as it was only the nodes added since are tested, and across a pan whole
  // runs of nodes far off are passed over at once.
  void BuildVisibleList(const Projector& projector, float radius, bool never_empty);
  // The places in the display list of the visible nodes.
  std::span<const std::uint32_t> VisibleNodes() const { return visible_; }
  const ViewExtent& VisibleExtent() const { return visible_extent_; }
  // Sets the screen places of the visible nodes; of the new ones only, while the view stays.
  void ProjectVisibleList(const Projector& projector);

  // Sets the rotated positions of the display nodes, and returns their box. Nodes that kept their
  // place in the list since a call with the same rotation and centre latitude are not turned
  // again.
  FitExtent RotateDisplayList(const ViewTransform& transform);

 private:
  // The box of a run of display nodes, to pass it over when all of it is far from the view.
  struct RunBox {
    HalfTurnPosition least{NoValue, NoValue};
    HalfTurnPosition most{-NoValue, -NoValue};
    double least_cos = 1;
  };
  struct VisibleFor {
    Projector projector;
    float radius;
    bool never_empty;
    bool operator==(const VisibleFor&) const = default;
  };

  void CutDisplayList(std::size_t kept);
  bool HasMoved(int index) const { return std::ranges::find(moved_, index) != moved_.end(); }
  void DropVisibleList();
  void BoxRuns();
  bool IsFarOff(const RunBox& box, const Projector& projector, float radius) const;
  bool TestNode(std::size_t i, const Projector& projector, float radius);

  // Those from kept_ on are the list as it was before a change: their places may serve again,
  // but for the points numbered in moved_, which changed or are gone.
  std::vector<DisplayNode> nodes_;
  std::size_t kept_ = 0;
  std::vector<int> moved_;
  std::vector<DisplayNode> aside_;  // former nodes, while the list is built again over them
  bool complete_ = false;
  float step_ = 0;

  std::vector<FitExtent> rotated_boxes_;  // of the display nodes up to each
  std::uint32_t rotation_stamp_ = 1;
  int rotation_ = -1;
  double rotation_cos_latitude_ = 0;

  std::vector<RunBox> run_boxes_;
  std::size_t boxed_ = 0;  // display nodes whose runs are boxed
  std::optional<VisibleFor> visible_for_;
  std::vector<std::uint32_t> visible_;
  std::vector<ViewExtent> reach_;  // of the visible nodes up to each
  std::size_t tested_ = 0;         // display nodes tested for visible_for_
  bool stand_in_ = false;
  ViewExtent visible_extent_;
  std::optional<Projector> placed_for_;
  std::size_t placed_ = 0;  // visible nodes placed for placed_for_
};

}  // namespace wexa
