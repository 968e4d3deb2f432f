#include <algorithm>
#include <cmath>

#include "mapview/tracks/track_layer.h"
#include "mapview/transform/view_transform.h"

namespace wexa {

// Whether a node was chosen depends on the step from it to the next point, so a change of a point
// outdates the node before it too. The links of points that are no longer nodes are left as they
// are: the lists are only ever walked from their heads.
// Whether a node was chosen depends on the step from it to the next point, so a change of a point
// outdates the node before it too. The links of points that are no longer nodes are left as they
// are: the lists are only ever walked from their heads.
void TrackLayer::OutdateDisplayLists(const TrackPoint& point) {
  visible_head_ = nullptr;
  visible_extent_ = {};
  display_complete_ = false;
  if (display_nodes_.empty()) return;
  const TrackPoint* const before = point.Previous;
  if (!before) {
    display_nodes_.clear();
  } else {
    // The points of a track are numbered in their order, though not always without holes.
    const auto kept =
        std::ranges::lower_bound(display_nodes_, before->Index, {},
                                 [](const DisplayNode& node) { return node.point->Index; });
    display_nodes_.erase(kept, display_nodes_.end());
  }

  const std::size_t kept = display_nodes_.size();
  if (rotated_boxes_.size() > kept) rotated_boxes_.resize(kept);
  visible_tested_ = std::min(visible_tested_, kept);
  while (!visible_nodes_.empty() && visible_nodes_.back().display_index >= kept) {
    visible_nodes_.pop_back();
  }
  visible_placed_ = std::min(visible_placed_, visible_nodes_.size());
}

void TrackLayer::DropVisibleList() {
  visible_head_ = nullptr;
  visible_extent_ = {};
  visible_for_.reset();
  visible_nodes_.clear();
  visible_tested_ = 0;
  placed_for_.reset();
  visible_placed_ = 0;
}

TrackPoint* TrackLayer::TrackDisplayList() const {
  return display_complete_ && !display_nodes_.empty() ? display_nodes_.front().point : nullptr;
}

void TrackLayer::BuildDisplayList(float step) {
  if (step != display_step_) {
    DropVisibleList();
    display_complete_ = false;
    display_nodes_.clear();
    rotated_boxes_.clear();
    display_step_ = step;
  }
  if (display_complete_) return;
  display_complete_ = true;

  TrackPoint* point = First();
  float path = step;
  if (!display_nodes_.empty()) {
    point = display_nodes_.back().point->Next;
    path = display_nodes_.back().path;
  }
  TrackPoint* tail = display_nodes_.empty() ? nullptr : display_nodes_.back().point;
  for (; point; point = point->Next) {
    path += point->DistanceToNext;
    if (path < step && point->Next && point->Flags.Value() == 0) continue;
    path = std::max(0.0f, path - step);
    display_nodes_.push_back({point, path});
    if (tail) tail->DisplayNext = point;
    tail = point;
  }
  if (tail) tail->DisplayNext = nullptr;
}

void TrackLayer::BuildVisibleList(const Projector& projector, float radius, bool never_empty) {
  const auto place = [](TrackPoint& node, ViewOffset offset) {
    node.ViewX = offset.X;
    node.ViewY = offset.Y;
  };

  if (!display_complete_) return DropVisibleList();
  if (const VisibleFor wanted = {projector, radius, never_empty}; visible_for_ != wanted) {
    DropVisibleList();
    visible_for_ = wanted;
  }

  TrackPoint* tail = visible_nodes_.empty() ? nullptr : &VisiblePoint(visible_nodes_.back());
  ViewExtent reach = visible_nodes_.empty() ? ViewExtent() : visible_nodes_.back().reach;
  if (tail) tail->VisibleNext = nullptr;
  for (std::size_t i = visible_tested_; i < display_nodes_.size(); ++i) {
    TrackPoint& node = *display_nodes_[i].point;
    node.VisibleNext = nullptr;
    const auto north = static_cast<float>(node.Latitude - projector.Centre.Latitude);
    const auto east =
        static_cast<float>((node.Longitude - projector.Centre.Longitude) * node.CosLatitude);
    if (!(std::abs(north) <= radius && std::abs(east) <= radius)) continue;
    place(node, projector.Rotate(east, north));
    reach.Include({node.ViewX, node.ViewY});
    visible_nodes_.push_back({.display_index = i, .reach = reach});
    if (tail) tail->VisibleNext = &node;
    tail = &node;
  }
  visible_tested_ = display_nodes_.size();
  visible_head_ = visible_nodes_.empty() ? nullptr : &VisiblePoint(visible_nodes_.front());
  visible_extent_ = reach;

  if (never_empty && !display_nodes_.empty() && !visible_head_) {
    visible_head_ = display_nodes_.front().point;
    place(*visible_head_,
          projector.OffsetOf(PositionOf(*visible_head_), visible_head_->CosLatitude));
    visible_extent_.Include({visible_head_->ViewX, visible_head_->ViewY});
  }
}

void TrackLayer::ProjectVisibleList(const Projector& projector) {
  const auto place = [&projector](TrackPoint& node) {
    const PixelPoint pixel = projector.ToScreen({node.ViewX, node.ViewY});
    node.ScreenX = pixel.x;
    node.ScreenY = pixel.y;
  };

  if (placed_for_ != projector) {
    placed_for_ = projector;
    visible_placed_ = 0;
  }
  for (std::size_t i = visible_placed_; i < visible_nodes_.size(); ++i) {
    VisibleNode& visible = visible_nodes_[i];
    TrackPoint& node = VisiblePoint(visible);
    place(node);
    visible.screen = {node.ScreenX, node.ScreenY};
    visible.style = node.Style;
    visible.gap_after = node.Flags.Has(TrackGapAfter);
  }
  visible_placed_ = visible_nodes_.size();
  // A node that stands in is placed anew each time, since it was not tested for the view.
  if (visible_nodes_.empty() && visible_head_) place(*visible_head_);
}

std::span<const VisibleNode> TrackLayer::PlacedVisibleNodes() const {
  if (!placed_for_ || visible_placed_ != visible_nodes_.size()) return {};
  return visible_nodes_;
}

FitExtent TrackLayer::RotateDisplayList(const ViewTransform& transform) {
  if (!display_complete_) return {};
  const int rotation = transform.RotationIndex;
  if (rotation != rotation_ || transform.CentreCosLat != rotation_cos_latitude_) {
    rotated_boxes_.clear();
    rotation_ = rotation;
    rotation_cos_latitude_ = transform.CentreCosLat;
  }
  FitExtent box = rotated_boxes_.empty() ? FitExtent() : rotated_boxes_.back();
  for (std::size_t i = rotated_boxes_.size(); i < display_nodes_.size(); ++i) {
    TrackPoint& node = *display_nodes_[i].point;
    const RotatedPosition rotated = transform.ToRotated(PositionOf(node));
    node.RotatedEast = rotated.X;
    node.RotatedNorth = rotated.Y;
    box.Include(rotated);
    rotated_boxes_.push_back(box);
  }
  return box;
}

}  // namespace wexa
