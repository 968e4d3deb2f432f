#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/data/track_point.h"

namespace wexa {

// Thins a track that comes point by point to what TrackLayer::Thin leaves of the whole track, merge
// for merge, while it holds little more than what it keeps. That thinning always merges the
// lightest point that may absorb its next, the earliest of them on a tie: in effect one sweep along
// the track for each weight in turn, each taking the points that have that weight when it starts.
// Each sweep is a stage here, and the points pass through the stages in order of weight. Where the
// thinning stops depends on the whole track, so a file is read twice: the first reading, a plan,
// runs every sweep to its end and counts what each merges.
class StreamedThinning {
 public:
  // A plan: only the weights and the gaps are followed, and nothing is kept.
  StreamedThinning();
  // Thins to at most `budget` points, as the plan shows the whole track would be.
  StreamedThinning(const StreamedThinning& plan, int budget);

  // A point with a position and a style; the gap flags are the stream's.
  void Add(const TrackSample& sample);
  // The last point added ends a segment.
  void EndSegment();
  // Ends the track. What is left of it, in order, with its weights and gap flags; nothing for a
  // plan.
  std::vector<TrackSample> Finish();

  std::int64_t PointsAdded() const { return added_; }

 private:
  struct Item {
    TrackPoint point;
    bool starts_track = false;
  };
  struct Stage {
    std::optional<std::int64_t> merges_left;  // none: as many as the sweep finds
    std::int64_t merges = 0;
    std::array<Item, 3> window;
    std::size_t held = 0;
  };
  using Stages = std::map<int, Stage>;  // by weight

  void Feed(Stages::iterator stage, const Item& item);
  // Passes on the first point that the stage holds, merged with the next when the sweep takes it.
  void Step(Stages::iterator stage);
  Stages::iterator StageFor(int weight);

  bool plan_;
  std::optional<int> last_weight_;  // of the last sweep that runs, all of them when none
  std::int64_t last_sweep_merges_ = 0;
  Stages stages_;
  std::optional<Item> pending_;  // until its gap flags are known
  std::int64_t added_ = 0;
  std::vector<TrackSample> kept_;
};

}  // namespace wexa
