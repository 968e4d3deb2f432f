#include "mapview/tracks/track_drawing.h"

#include <algorithm>
#include <cmath>

namespace wexa {
namespace {

// Nodes that the visible list tests as one, when all of them are far off.
constexpr std::size_t kRunLength = 32;

// Nodes written out of their former places before the rest is moved to its new one.
constexpr std::size_t kOutOfPlaceRun = 64;

// A float that an offset is rounded to may exceed the double by a little.
constexpr double kRadiusMargin = 1 + 1e-5;

auto ByIndex(const DisplayNode& node) { return node.index; }

}  // namespace

// Whether a node was chosen depends on the step from it to the next point, so a change of a point
// outdates the node before it too. Every point that leaves the track is outdated first, so the
// former nodes that may serve again hold none that is gone.
void TrackDrawing::Outdate(const TrackPoint& point) {
  if (complete_) moved_.clear();
  complete_ = false;
  const TrackPoint* const before = point.Previous;
  const auto kept =
      before ? std::ranges::lower_bound(nodes_, before->Index, {}, ByIndex) - nodes_.begin() : 0;
  CutDisplayList(static_cast<std::size_t>(kept));
  // The point itself may move.
  moved_.push_back(point.Index);
}

void TrackDrawing::CutDisplayList(std::size_t kept) {
  if (kept >= kept_) return;
  kept_ = kept;
  if (rotated_boxes_.size() > kept) rotated_boxes_.resize(kept);
  boxed_ = std::min(boxed_, kept);
  tested_ = std::min(tested_, kept);
  if (stand_in_) {
    visible_.clear();
    reach_.clear();
    stand_in_ = false;
  }
  while (!visible_.empty() && visible_.back() >= kept) {
    visible_.pop_back();
    reach_.pop_back();
  }
  placed_ = std::min(placed_, visible_.size());
  visible_extent_ = reach_.empty() ? ViewExtent() : reach_.back();
}

void TrackDrawing::Clear() {
  nodes_.clear();
  kept_ = 0;
  moved_.clear();
  complete_ = false;
  rotated_boxes_.clear();
  run_boxes_.clear();
  boxed_ = 0;
  DropVisibleList();
}

void TrackDrawing::Restyle(const TrackPoint& first, const TrackPoint& last) {
  const auto begin = std::ranges::lower_bound(nodes_, first.Index, {}, ByIndex);
  const auto end = std::ranges::upper_bound(nodes_, last.Index, {}, ByIndex);
  for (auto node = begin; node < end; ++node) {
    if (!HasMoved(node->index)) node->style = node->point->Style;
  }
}

void TrackDrawing::Renumber() {
  if (!complete_) return Clear();
  for (DisplayNode& node : nodes_) node.index = node.point->Index;
}

void TrackDrawing::DropVisibleList() {
  visible_for_.reset();
  visible_.clear();
  reach_.clear();
  tested_ = 0;
  stand_in_ = false;
  visible_extent_ = {};
  placed_for_.reset();
  placed_ = 0;
}

std::span<const DisplayNode> TrackDrawing::DisplayNodes() const {
  return complete_ ? std::span<const DisplayNode>(nodes_) : std::span<const DisplayNode>();
}

// The list is built again in place over the former nodes, which are read ahead of it. A node
// that stands where it stood is only told its new path. One that the new list puts before a former
// node not yet read sets that one aside; where the list has grown or shrunk for a while, the rest
// of the former nodes is moved at once to where it stands in the new list.
void TrackDrawing::BuildDisplayList(const TrackSums& sums, float step) {
  if (step != step_) {
    Clear();
    step_ = step;
  }
  if (complete_) return;
  complete_ = true;

  float path = step;
  std::size_t ordinal = 0;
  if (kept_ > 0) {
    path = nodes_[kept_ - 1].path;
    ordinal = sums.OrdinalOf(*nodes_[kept_ - 1].point) + 1;
  }
  const std::size_t count = sums.Count();
  // The former nodes not yet read are those set aside from `aside_read` on, then those of nodes_
  // from `read` on. The new list is written from `written` on: over the former nodes read, or
  // where it stands level with them.
  std::size_t read = kept_;
  std::size_t written = kept_;
  aside_.clear();
  std::size_t aside_read = 0;
  std::size_t out_of_place = 0;  // nodes written since the list last stood level with the former
  const auto next_former = [&]() -> const DisplayNode* {
    if (aside_read < aside_.size()) return &aside_[aside_read];
    return read < nodes_.size() ? &nodes_[read] : nullptr;
  };
  const auto pass_former = [&] { aside_read < aside_.size() ? ++aside_read : ++read; };
  const auto realign = [&] {
    if (aside_read < aside_.size()) {
      nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(written),
                    aside_.begin() + static_cast<std::ptrdiff_t>(aside_read), aside_.end());
      aside_.clear();
      aside_read = 0;
    } else {
      nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(written),
                   nodes_.begin() + static_cast<std::ptrdiff_t>(read));
    }
    read = written;
    out_of_place = 0;
  };

  // The points that changed, met in their order.
  std::ranges::sort(moved_);
  auto moved = moved_.begin();
  const auto has_moved = [&](int index) {
    while (moved != moved_.end() && *moved < index) ++moved;
    return moved != moved_.end() && *moved == index;
  };
  const auto add = [&](const SummedEntry& entry) {
    TrackPoint& point = *entry.point;
    const DisplayNode* former = next_former();
    while (former && former->index < entry.index) {
      pass_former();
      former = next_former();
    }
    const bool same = former && former->index == entry.index && former->point == &point &&
                      !has_moved(entry.index);
    if (same && former == nodes_.data() + written) {
      DisplayNode& node = nodes_[written++];
      node.gap_after = entry.flags.Has(TrackGapAfter);
      node.path = path;
      ++read;
      out_of_place = 0;
      return;
    }
    DisplayNode node;
    if (same) {
      node = *former;
      pass_former();
    } else {
      node = {.point = &point,
              .index = entry.index,
              .style = point.Style,
              .screen = {},
              .path = 0,
              .gap_after = false,
              .offset = {},
              .rotated_for = 0,
              .position = {point.Latitude, point.Longitude},
              .cos_latitude = point.CosLatitude,
              .rotated = {}};
    }
    node.gap_after = entry.flags.Has(TrackGapAfter);
    node.path = path;
    if (written == read && read < nodes_.size()) aside_.push_back(nodes_[read++]);
    if (written < nodes_.size()) {
      nodes_[written] = node;
    } else {
      nodes_.push_back(node);
    }
    ++written;
    if (++out_of_place == kOutOfPlaceRun && written < nodes_.size()) realign();
  };
  // Most points are passed over for their steps alone.
  sums.ForEachBlockFrom(ordinal, [&](const TrackSums::BlockView& block) {
    auto flagged = std::ranges::lower_bound(block.flagged, block.first);
    for (std::size_t i = block.first; i < block.steps.size(); ++i) {
      path += block.steps[i];
      const bool has_flags = flagged != block.flagged.end() && *flagged == i;
      flagged += has_flags;
      const bool last = ++ordinal == count;
      if (path < step && !last && !has_flags) continue;
      path = std::max(0.0f, path - step);
      // Most often the former node that stands here is of the same point, and only its path is
      // new. Its number tells so without a look at the point's entry, for every point that came or
      // went since the list was built is among those moved.
      if (const int index = block.indexes[i]; written == read && aside_read == aside_.size() &&
                                              read < nodes_.size() && nodes_[read].index == index &&
                                              !has_moved(index)) {
        DisplayNode& node = nodes_[written++];
        node.gap_after = has_flags && block.entries[i].flags.Has(TrackGapAfter);
        node.path = path;
        ++read;
        out_of_place = 0;
        continue;
      }
      add(block.entries[i]);
    }
  });
  nodes_.resize(written);
  kept_ = written;
  moved_.clear();
  aside_.clear();
  BoxRuns();
}

void TrackDrawing::BoxRuns() {
  const std::size_t runs = (nodes_.size() + kRunLength - 1) / kRunLength;
  // A run is boxed anew from the first node that may have changed.
  const std::size_t from = std::min(boxed_ / kRunLength, runs);
  run_boxes_.resize(runs);
  boxed_ = nodes_.size();
  for (std::size_t run = from; run < runs; ++run) {
    RunBox box;
    const std::size_t end = std::min(nodes_.size(), (run + 1) * kRunLength);
    for (std::size_t i = run * kRunLength; i < end; ++i) {
      const DisplayNode& node = nodes_[i];
      box.least = {std::min(box.least.Latitude, node.position.Latitude),
                   std::min(box.least.Longitude, node.position.Longitude)};
      box.most = {std::max(box.most.Latitude, node.position.Latitude),
                  std::max(box.most.Longitude, node.position.Longitude)};
      box.least_cos = std::min(box.least_cos, node.cos_latitude);
    }
    run_boxes_[run] = box;
  }
}

bool TrackDrawing::IsFarOff(const RunBox& box, const Projector& projector, float radius) const {
  const double reach = radius * kRadiusMargin;
  const HalfTurnPosition centre = projector.Centre;
  if (box.least.Latitude - centre.Latitude > reach || centre.Latitude - box.most.Latitude > reach) {
    return true;
  }
  const double cos = std::max(box.least_cos, 0.0);
  return (box.least.Longitude - centre.Longitude) * cos > reach ||
         (centre.Longitude - box.most.Longitude) * cos > reach;
}

// The test is that of each node alone, so that the list is the same however it was reached.
bool TrackDrawing::TestNode(std::size_t i, const Projector& projector, float radius) {
  DisplayNode& node = nodes_[i];
  const auto north = static_cast<float>(node.position.Latitude - projector.Centre.Latitude);
  const auto east = static_cast<float>((node.position.Longitude - projector.Centre.Longitude) *
                                       node.cos_latitude);
  if (!(std::abs(north) <= radius && std::abs(east) <= radius)) return false;
  node.offset = projector.Rotate(east, north);
  return true;
}

void TrackDrawing::BuildVisibleList(const Projector& projector, float radius, bool never_empty) {
  if (!complete_) return DropVisibleList();
  if (const VisibleFor wanted = {projector, radius, never_empty}; visible_for_ != wanted) {
    DropVisibleList();
    visible_for_ = wanted;
  }
  if (stand_in_) {
    visible_.clear();
    reach_.clear();
    stand_in_ = false;
    placed_ = 0;
  }

  ViewExtent reach = reach_.empty() ? ViewExtent() : reach_.back();
  const auto include = [&](std::size_t i) {
    reach.Include(nodes_[i].offset);
    visible_.push_back(static_cast<std::uint32_t>(i));
    reach_.push_back(reach);
  };
  for (std::size_t i = tested_; i < nodes_.size();) {
    if (i % kRunLength == 0 && IsFarOff(run_boxes_[i / kRunLength], projector, radius)) {
      i += kRunLength;
      continue;
    }
    if (TestNode(i, projector, radius)) include(i);
    ++i;
  }
  tested_ = nodes_.size();
  visible_extent_ = reach;

  if (never_empty && !nodes_.empty() && visible_.empty()) {
    DisplayNode& first = nodes_.front();
    first.offset = projector.OffsetOf(first.position, first.cos_latitude);
    visible_.push_back(0);
    reach_.push_back({});
    stand_in_ = true;
    visible_extent_.Include(first.offset);
  }
}

void TrackDrawing::ProjectVisibleList(const Projector& projector) {
  if (placed_for_ != projector) {
    placed_for_ = projector;
    placed_ = 0;
  }
  for (std::size_t i = placed_; i < visible_.size(); ++i) {
    DisplayNode& node = nodes_[visible_[i]];
    node.screen = projector.ToScreen(node.offset);
  }
  // A node that stands in is placed anew each time, since it was not tested for the view.
  placed_ = stand_in_ ? 0 : visible_.size();
}

FitExtent TrackDrawing::RotateDisplayList(const ViewTransform& transform) {
  if (!complete_) return {};
  const int rotation = transform.RotationIndex;
  if (rotation != rotation_ || transform.CentreCosLat != rotation_cos_latitude_) {
    rotated_boxes_.clear();
    ++rotation_stamp_;
    rotation_ = rotation;
    rotation_cos_latitude_ = transform.CentreCosLat;
  }
  FitExtent box = rotated_boxes_.empty() ? FitExtent() : rotated_boxes_.back();
  for (std::size_t i = rotated_boxes_.size(); i < nodes_.size(); ++i) {
    DisplayNode& node = nodes_[i];
    if (node.rotated_for != rotation_stamp_) {
      node.rotated = transform.ToRotated(node.position);
      node.rotated_for = rotation_stamp_;
    }
    box.Include(node.rotated);
    rotated_boxes_.push_back(box);
  }
  return box;
}

}  // namespace wexa
