#include <algorithm>
#include <cmath>
#include <utility>

#include "mapview/tracks/track_layer.h"
#include "mapview/transform/view_transform.h"

namespace wexa {

// Only the nodes of the lists ever have these links set.
void TrackLayer::DropDisplayLists() {
  visible_head_ = nullptr;
  for (TrackPoint* node = std::exchange(display_head_, nullptr); node;) {
    node->VisibleNext = nullptr;
    node = std::exchange(node->DisplayNext, nullptr);
  }
}

void TrackLayer::BuildDisplayList(float step) {
  if (display_head_ && step == display_step_) return;
  DropDisplayLists();
  display_step_ = step;

  TrackPoint** link = &display_head_;
  float path = step;
  for (TrackPoint& point : *this) {
    path += point.DistanceToNext;
    if (path < step && point.Next && point.Flags.Value() == 0) continue;
    *link = &point;
    link = &point.DisplayNext;
    path = std::max(0.0f, path - step);
  }
}

void TrackLayer::BuildVisibleList(const Projector& projector, float radius, bool never_empty) {
  const auto place = [](TrackPoint& node, ViewOffset offset) {
    node.ViewX = offset.X;
    node.ViewY = offset.Y;
  };

  visible_head_ = nullptr;
  TrackPoint** link = &visible_head_;
  for (TrackPoint* node = display_head_; node; node = node->DisplayNext) {
    node->VisibleNext = nullptr;
    const auto north = static_cast<float>(node->Latitude - projector.Centre.Latitude);
    const auto east =
        static_cast<float>((node->Longitude - projector.Centre.Longitude) * node->CosLatitude);
    if (!(std::abs(north) <= radius && std::abs(east) <= radius)) continue;
    place(*node, projector.Rotate(east, north));
    *link = node;
    link = &node->VisibleNext;
  }

  if (never_empty && display_head_ && !visible_head_) {
    visible_head_ = display_head_;
    place(*visible_head_,
          projector.OffsetOf(PositionOf(*visible_head_), visible_head_->CosLatitude));
  }
}

}  // namespace wexa
