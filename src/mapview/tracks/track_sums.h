#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/data/track_chain.h"

namespace wexa {

// Where the runs of the column walks of a graph ended, so that the next walks of the same graph
// look there first: after a small change of the track most runs end where they did, or a point or
// two away. It only guides the search, and the runs are the same whatever it holds.
class ColumnEnds {
 public:
  // The walks up to the next Begin are those of one graph, in track order, of at most `most` runs
  // in all. False, after a report, when memory has run out: the walks then look on their own.
  bool Begin(std::size_t most);

 private:
  friend class TrackSums;

  // The first end of the walks before that lies beyond the place, or none; asked in track order.
  std::size_t After(std::size_t place) {
    while (next_ < before_.size() && before_[next_] <= place) ++next_;
    return next_ < before_.size() ? before_[next_] : kNone;
  }
  // The end of so many runs after the one asked for last, or none.
  std::size_t Ahead(std::size_t runs) const {
    return next_ + runs < before_.size() ? before_[next_ + runs] : kNone;
  }
  void Add(std::size_t end) {
    if (now_.size() < now_.capacity()) now_.push_back(end);
  }

  static constexpr std::size_t kNone = -1;
  std::vector<std::size_t> before_;
  std::vector<std::size_t> now_;
  std::size_t next_ = 0;
};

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
  // The points from `from` to `to`, both included, in runs of those whose km `column_of` takes to
  // the same column, for a `column_of` that never falls as the km grow. Hands each run to
  // `visit(column, mean)`, with the mean of the run's altitudes to the metre, rounded toward 0.
  // Costs a few look-ups a run, however many points it holds, and fewer still where `ends` holds
  // where the runs of an earlier walk ended.
  template <typename ColumnOf, typename Visit>
  void ForEachColumn(std::size_t from, std::size_t to, ColumnOf column_of, Visit visit,
                     ColumnEnds* ends = nullptr) const;
  // The first point at `from` or after it that has a gap after it, or Count().
  std::size_t NextGap(std::size_t from) const;
  // The entries from the place `from` to the end, in track order.
  template <typename Visit>
  void ForEachFrom(std::size_t from, Visit visit) const;

  // A block of entries, for walks that look at most of them only for their steps.
  struct BlockView {
    std::span<const SummedEntry> entries;
    std::span<const float> steps;            // each entry's distance_to_next
    std::span<const int> indexes;            // each entry's index
    std::span<const std::uint32_t> flagged;  // the entries with flags, in order
    std::size_t first;                       // the first entry of the walk in this block
  };
  // The blocks that hold the places from `from` to the end, in track order.
  template <typename Visit>
  void ForEachBlockFrom(std::size_t from, Visit visit) const;

 private:
  struct Block {
    std::vector<SummedEntry> entries;
    std::vector<double> km;                     // up to each entry, from the first of the block
    std::vector<double> days;                   // up to each, the step into the first included
    std::vector<std::int64_t> rounded_through;  // the altitudes up to each, itself included
    std::vector<std::size_t> gaps;              // the entries with a gap after them
    std::vector<float> steps;                   // as the entries', side by side
    std::vector<int> indexes;
    std::vector<std::uint32_t> flagged;  // the entries with any flag
    double km_total = 0;                 // the steps from all entries, the last one's too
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

template <typename ColumnOf, typename Visit>
void TrackSums::ForEachColumn(std::size_t from, std::size_t to, ColumnOf column_of, Visit visit,
                              ColumnEnds* ends) const {
  if (from > to || to >= Count()) return;
  // A place is a block and an entry of it.
  const auto column_at = [&](std::size_t block, std::size_t entry) {
    return column_of(static_cast<float>(base_km_[block] + blocks_[block].km[entry]));
  };
  const auto rounded_through = [&](std::size_t block, std::size_t entry) {
    return base_rounded_[block] + blocks_[block].rounded_through[entry];
  };
  std::size_t block = BlockAt(from);
  std::size_t entry = from - base_count_[block];
  const std::size_t last_block = BlockAt(to);
  const std::size_t last_entry = to - base_count_[last_block];

  // Between frames the sums mostly leave the caches, and each run would wait for its place to be
  // read: the places where the runs a little further on ended before are fetched meanwhile.
  std::size_t ahead_block = block;
  const auto fetch_ahead = [&] {
    constexpr std::size_t kRunsAhead = 8;
    const std::size_t place = ends->Ahead(kRunsAhead);
    if (place >= Count() || place < base_count_[ahead_block]) return;
    while (base_count_[ahead_block + 1] <= place) ++ahead_block;
    const Block& ahead = blocks_[ahead_block];
    const std::size_t ahead_entry = place - base_count_[ahead_block];
    __builtin_prefetch(&ahead.km[ahead_entry]);
    __builtin_prefetch(&ahead.rounded_through[ahead_entry]);
  };

  int column = column_at(block, entry);
  std::size_t run_from = from;
  std::size_t run_length = 1;  // of the run before
  std::int64_t rounded_before =
      entry > 0 ? rounded_through(block, entry - 1) : base_rounded_[block];
  // The run ends at the place given, and the next one, if any, begins after it.
  const auto end_run = [&](std::size_t end_block, std::size_t end_entry) {
    const std::size_t end = base_count_[end_block] + end_entry;
    const std::int64_t rounded = rounded_through(end_block, end_entry);
    run_length = end - run_from + 1;
    if (ends) ends->Add(end);
    visit(column, (rounded - rounded_before) / static_cast<std::int64_t>(run_length));
    run_from = end + 1;
    rounded_before = rounded;
  };
  for (;;) {
    const std::size_t end = block == last_block ? last_entry : blocks_[block].entries.size() - 1;
    // A run most often ends where one ended in the walk before, or else is about as long as the
    // run before: its end is looked for there first, then at strides that double, and then by
    // halving what is left. The place `within` is in the column, and `beyond` the first known not
    // to be.
    std::size_t within = entry;
    std::size_t beyond = end + 1;
    std::size_t guess = std::min(entry + run_length, end);
    if (ends) {
      const std::size_t first = base_count_[block];
      if (const std::size_t known = ends->After(run_from);
          known >= first + entry && known <= first + end) {
        guess = known - first;
      }
      fetch_ahead();
    }
    if (column_at(block, guess) == column) {
      within = guess;
      for (std::size_t stride = 1; within < end; stride *= 2) {
        const std::size_t next = std::min(within + stride, end);
        if (column_at(block, next) != column) {
          beyond = next;
          break;
        }
        within = next;
      }
    } else {
      beyond = guess;
      for (std::size_t stride = 1; beyond - within > 1; stride *= 2) {
        const std::size_t next = beyond - std::min(stride, beyond - within - 1);
        if (column_at(block, next) == column) {
          within = next;
          break;
        }
        beyond = next;
      }
    }
    while (beyond - within > 1) {
      const std::size_t middle = within + (beyond - within) / 2;
      (column_at(block, middle) == column ? within : beyond) = middle;
    }
    if (beyond <= end) {
      end_run(block, within);
      entry = beyond;
      column = column_at(block, entry);
      continue;
    }
    if (block == last_block) return end_run(block, end);
    // The run may go on into the next block.
    ++block;
    entry = 0;
    if (const int next = column_at(block, 0); next != column) {
      end_run(block - 1, end);
      column = next;
    }
  }
}

template <typename Visit>
void TrackSums::ForEachBlockFrom(std::size_t from, Visit visit) const {
  if (from >= Count()) return;
  std::size_t block = BlockAt(from);
  std::size_t entry = from - base_count_[block];
  for (; block < blocks_.size(); ++block, entry = 0) {
    const Block& own = blocks_[block];
    visit(BlockView{own.entries, own.steps, own.indexes, own.flagged, entry});
  }
}

template <typename Visit>
void TrackSums::ForEachFrom(std::size_t from, Visit visit) const {
  ForEachBlockFrom(from, [&](const BlockView& block) {
    for (const SummedEntry& entry : block.entries.subspan(block.first)) visit(entry);
  });
}

}  // namespace wexa
