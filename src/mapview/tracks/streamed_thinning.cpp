/*
 * Runs a stream of points through a chain of sweeps held in a map sorted by weight, first as a
 * plan that counts merges, then again with limits drawn from those counts. Add holds a point back
 * until its gap flags are settled; Feed and Step then hand it from stage to stage until it runs
 * off the end of the map, where the second run keeps it. Finish flushes the stages and moves the
 * kept points out, so it comes last.
 */
#include "mapview/tracks/streamed_thinning.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/data/track_chain.h"

namespace wexa {
namespace {

// As MergedSample counts.
int MergedWeight(const TrackPoint& point, const TrackPoint& next) {
  // Summed as double, since two large counts could overflow an int; the result stops at the int
  // maximum.
  const double count = static_cast<double>(point.MergedFixCount) + next.MergedFixCount;
  return static_cast<int>(std::min<double>(count, std::numeric_limits<int>::max()));
}

}  // namespace

StreamedThinning::StreamedThinning() : plan_(true) {}

StreamedThinning::StreamedThinning(const StreamedThinning& plan, int budget)
    : plan_(false), last_weight_(0) {
  // With 100 points planned, a budget of 40 and sweeps that merged 45 and 20, 60 merges are
  // wanted: the second sweep becomes the last and gets 15. When the budget covers the whole track,
  // the last weight stays 0 and points go straight to the kept list.
  const std::int64_t wanted = plan.added_ - budget;
  std::int64_t merged = 0;
  for (const auto& [weight, stage] : plan.stages_) {
    if (merged >= wanted) break;
    last_weight_ = weight;
    last_sweep_merges_ = std::min(stage.merges, wanted - merged);
    merged += stage.merges;
  }
}

void StreamedThinning::Add(const TrackSample& sample) {
  Item item{.starts_track = added_ == 0};
  if (!plan_) {
    item.point.Set({.longitude = sample.longitude,
                    .latitude = sample.latitude,
                    .style = sample.style,
                    .zone_offset = 0,
                    .flags = Flags<TrackPointFlags>{}});
  }
  if (pending_) {
    if (pending_->point.Flags.Has(TrackGapAfter)) item.point.Flags.Set(TrackGapBefore);
    Feed(StageFor(1), *pending_);
  }
  pending_ = item;
  ++added_;
}

void StreamedThinning::EndSegment() {
  if (pending_) pending_->point.Flags.Set(TrackGapAfter);
}

std::vector<TrackSample> StreamedThinning::Finish() {
  if (pending_) Feed(StageFor(1), *std::exchange(pending_, std::nullopt));
  // A stage that is flushed may only add to those after it.
  for (auto stage = stages_.begin(); stage != stages_.end(); ++stage) {
    while (stage->second.held > 0) Step(stage);
  }
  return std::move(kept_);
}

StreamedThinning::Stages::iterator StreamedThinning::StageFor(int weight) {
  if (last_weight_ && weight > *last_weight_) return stages_.end();
  const auto [stage, added] = stages_.try_emplace(weight);
  if (added && weight == last_weight_) stage->second.merges_left = last_sweep_merges_;
  return stage;
}

void StreamedThinning::Feed(Stages::iterator stage, const Item& item) {
  if (stage == stages_.end()) {
    if (!plan_) kept_.push_back(item.point.GetSample());
    return;
  }
  Stage& sweep = stage->second;
  sweep.window[sweep.held++] = item;
  if (sweep.held == sweep.window.size()) Step(stage);
}

// The point may absorb its next when it is neither the first of the track nor beside a gap, and the
// next is not the last: as TrackLayer::Thin has it.
void StreamedThinning::Step(Stages::iterator stage) {
  Stage& sweep = stage->second;
  auto& window = sweep.window;
  Item item = window[0];
  // A sweep passes points of other weights through unmerged. Only a full window proves that the
  // next point is not the track's last.
  const bool merges = item.point.MergedFixCount == stage->first && !item.starts_track &&
                      sweep.held == window.size() && item.point.Flags.Value() == 0 &&
                      window[1].point.Flags.Value() == 0 &&
                      (!sweep.merges_left || *sweep.merges_left > 0);
  const std::size_t taken = merges ? 2 : 1;
  if (merges) {
    const int weight = MergedWeight(item.point, window[1].point);
    if (plan_) {
      item.point.MergedFixCount = weight;
    } else {
      item.point.Set(MergedSample(item.point, window[1].point));
    }
    ++sweep.merges;
    if (sweep.merges_left) --*sweep.merges_left;
    // The stage for the new weight must exist before the point moves on, or std::next would miss
    // it: two points of weight 1 need stage 2 there.
    StageFor(weight);
  }
  std::move(window.begin() + taken, window.begin() + sweep.held, window.begin());
  sweep.held -= taken;
  Feed(std::next(stage), item);
}

}  // namespace wexa
