#include <algorithm>
#include <cmath>

#include "mapview/tracks/track_layer.h"
#include "mapview/transform/view_transform.h"

namespace wexa {

// Whether a node was chosen depends on the step from it to the next point, so a change of a point
// outdates the node before it too. The links of points that are no longer nodes are left as they
// are: the lists are only ever walked from their heads.
void TrackLayer::OutdateDisplayLists(const TrackPoint& point) {
  DropVisibleList();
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
  if (rotated_boxes_.size() > display_nodes_.size()) rotated_boxes_.resize(display_nodes_.size());
}

void TrackLayer::DropVisibleList() {
  visible_head_ = nullptr;
  visible_extent_ = {};
  visible_for_.reset();
  placed_for_.reset();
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

  const VisibleFor wanted = {projector, radius, never_empty};
  if (visible_for_ == wanted) return;
  DropVisibleList();
  if (!display_complete_) return;
  visible_for_ = wanted;
  TrackPoint** link = &visible_head_;
  for (const DisplayNode& entry : display_nodes_) {
    TrackPoint& node = *entry.point;
    node.VisibleNext = nullptr;
    const auto north = static_cast<float>(node.Latitude - projector.Centre.Latitude);
    const auto east =
        static_cast<float>((node.Longitude - projector.Centre.Longitude) * node.CosLatitude);
    if (!(std::abs(north) <= radius && std::abs(east) <= radius)) continue;
    place(node, projector.Rotate(east, north));
    visible_extent_.Include({node.ViewX, node.ViewY});
    *link = &node;
    link = &node.VisibleNext;
  }

  if (never_empty && !display_nodes_.empty() && !visible_head_) {
    visible_head_ = display_nodes_.front().point;
    place(*visible_head_,
          projector.OffsetOf(PositionOf(*visible_head_), visible_head_->CosLatitude));
    visible_extent_.Include({visible_head_->ViewX, visible_head_->ViewY});
  }
}

void TrackLayer::ProjectVisibleList(const Projector& projector) {
  if (placed_for_ == projector) return;
  placed_for_ = projector;
  for (TrackPoint* node = visible_head_; node; node = node->VisibleNext) {
    const PixelPoint pixel = projector.ToScreen({node->ViewX, node->ViewY});
    node->ScreenX = pixel.x;
    node->ScreenY = pixel.y;
  }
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
