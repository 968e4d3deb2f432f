#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/data/track_chain.h"

namespace wexa {

// What the sums keep of one point.
struct SummedEntry {
  TrackPoint* point;
  int index;               // the point's Index when it was summed
  float distance_to_next;  // half-turns
  float altitude;
  DayStamp time;
  int zone_offset;  // minutes, as the point's
  Flags<TrackPointFlags> flags;
};

// The cumulative distance and time of a track's points, and the extremes and the sum of its
// altitudes. They are kept in blocks of neighbouring points, each with its own totals, so that a
// change adds anew only the block it falls into and then the totals of the blocks.
class TrackSums {
 public:
  // Before the point changes or leaves the track, or right after it joins: what was summed of it,
  // and of the step into it, is taken anew at the next Update.
  void Outdate(const TrackPoint& point);
  void Clear();
  void Update(const TrackChain& chain, bool join_far_points);

  // As the last Update left them.
  std::size_t Count() const { return base_count_.empty() ? 0 : base_count_.back(); }
  float Km() const { return static_cast<float>(base_km_.empty() ? 0 : base_km_.back()); }
  float HighestAltitude() const { return highest_; }  // never below 0; 0 for an empty track
  float LowestAltitude() const { return lowest_; }    // never above 10,000 m; 0 for an empty track

  // By the place of the point in the track, from 0.
  std::size_t OrdinalOf(const TrackPoint& point) const;
  float KmAt(std::size_t ordinal) const;
  float DaysAt(std::size_t ordinal) const;
  // The altitudes to the metre of the points from `from` to `to`, both included.
  std::int64_t RoundedAltitudes(std::size_t from, std::size_t to) const;
  // The first point at `from` or after it that has a gap after it, or Count().
  std::size_t NextGap(std::size_t from) const;
  // The entries from the place `from` to the end, in track order.
  template <typename Visit>
  void ForEachFrom(std::size_t from, Visit visit) const;

 private:
  struct Block {
    std::vector<SummedEntry> entries;
    std::vector<double> km;                     // up to each entry, from the first of the block
    std::vector<double> days;                   // up to each, the step into the first included
    std::vector<std::int64_t> rounded_through;  // the altitudes up to each, itself included
    std::vector<std::size_t> gaps;              // the entries with a gap after them
    double km_total = 0;                        // the steps from all entries, the last one's too
    float highest = 0;
    float lowest = 10000;
    bool outdated = false;
  };

  std::size_t BlockOf(int index) const;
  std::size_t BlockAt(std::size_t ordinal) const;
  void Collect(TrackPoint* from, const TrackPoint* stop, std::vector<Block>& into) const;
  void Sum(Block& block) const;

  std::vector<Block> blocks_;
  // Where the last look-up by place ended: the next is most often in the same block.
  mutable std::size_t last_block_ = 0;
  bool join_far_points_ = false;
  // Of the blocks before each, and of all at the end.
  std::vector<std::size_t> base_count_;
  std::vector<double> base_km_;
  std::vector<double> base_days_;
  std::vector<std::int64_t> base_rounded_;
  float highest_ = 0;
  float lowest_ = 0;
};

template <typename Visit>
void TrackSums::ForEachFrom(std::size_t from, Visit visit) const {
  if (from >= Count()) return;
  std::size_t block = BlockAt(from);
  std::size_t entry = from - base_count_[block];
  for (; block < blocks_.size(); ++block, entry = 0) {
    const std::vector<SummedEntry>& entries = blocks_[block].entries;
    for (; entry < entries.size(); ++entry) visit(entries[entry]);
  }
}

}  // namespace wexa
