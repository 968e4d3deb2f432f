/*
 * Answers how far, how long and how high a track is at a given place, without walking it. Outdate
 * merely marks blocks; Update later reads the marked ones again from the chain, takes in appended
 * points and rebuilds the base arrays, which give the totals before each block. A look-up finds
 * its block through those arrays and adds the base to the value within the block, so it reflects
 * the last Update. The blocks keep pointers to points, so a point has to be outdated before it is
 * deleted.
 */
#include "mapview/tracks/track_sums.h"

#include <algorithm>
#include <utility>

#include "core/allocation.h"
#include "mapview/transform/coordinates.h"

namespace wexa {
namespace {

// Large enough that the totals of the blocks are quickly added, small enough that a block is
// quickly summed again.
constexpr std::size_t kBlockSize = 256;

// The graphs are drawn with it: they report as the drawing does.
constexpr int kColumnEndsMemoryError = 618;

bool ContinuesAfter(const SummedEntry& entry, bool join_far_points) {
  return join_far_points || !entry.flags.Has(TrackGapAfter);
}

}  // namespace

bool ColumnEnds::Begin(std::size_t most) {
  // The ends noted in the last walk become the guide for this one, and the older list gives its
  // memory to the new notes. Room is reserved here because Add never grows the list: it drops what
  // does not fit.
  std::swap(before_, now_);
  now_.clear();
  next_ = 0;
  return now_.capacity() >= most ||
         TryAllocate(kColumnEndsMemoryError, [&] { now_.reserve(most); });
}

// Finds the first block whose last index is not below the one given. With blocks ending at 255 and
// 511, index 256 gives block 1, and 600 gives 2, which is blocks_.size() and no block at all.
std::size_t TrackSums::BlockOf(int index) const {
  return static_cast<std::size_t>(
      std::ranges::lower_bound(blocks_, index, {},
                               [](const Block& block) { return block.entries.back().index; }) -
      blocks_.begin());
}

std::size_t TrackSums::BlockAt(std::size_t ordinal) const {
  // The remembered block may date from before an Update or Clear, so its range is checked before
  // it is used.
  if (last_block_ + 1 < base_count_.size() && base_count_[last_block_] <= ordinal &&
      ordinal < base_count_[last_block_ + 1]) {
    return last_block_;
  }
  // With base counts 0, 256 and 600, place 256 gives block 1. The place must be below Count(): 600
  // would give block 2, which does not exist.
  last_block_ = static_cast<std::size_t>(std::ranges::upper_bound(base_count_, ordinal) -
                                         base_count_.begin()) -
                1;
  return last_block_;
}

// The points of a track are numbered in their order, though not always without holes. A change
// next to the edge of a block changes a step that the block next to it holds.
void TrackSums::Outdate(const TrackPoint& point) {
  if (blocks_.empty()) return;
  const std::size_t block = BlockOf(point.Index);
  // The point was appended after the last Update. The last block still holds the old step from its
  // final entry, so it has to be summed again.
  if (block == blocks_.size()) {
    blocks_.back().outdated = true;
    return;
  }
  Block& own = blocks_[block];
  own.outdated = true;
  if (block > 0 && point.Index <= own.entries.front().index) blocks_[block - 1].outdated = true;
  // A block thinned to a few points is summed again with the next, into one.
  const bool at_end =
      point.Index >= own.entries.back().index || own.entries.size() < kBlockSize / 4;
  // The time between two blocks is counted in the first entry of the later one, so a change at the
  // end of this block reaches into the next.
  if (at_end && block + 1 < blocks_.size()) blocks_[block + 1].outdated = true;
}

void TrackSums::Clear() {
  blocks_.clear();
  base_count_.clear();
  base_km_.clear();
  base_days_.clear();
  base_rounded_.clear();
  highest_ = lowest_ = 0;
}

// Sums the points from `from` up to but not including `stop`; a null `stop` means the end of the
// chain. When both are equal, no block is added.
void TrackSums::Collect(TrackPoint* from, const TrackPoint* stop, std::vector<Block>& into) const {
  std::vector<SummedEntry> entries;
  for (TrackPoint* point = from; point != stop; point = point->Next) {
    entries.push_back({point, point->Index, point->DistanceToNext, point->Altitude, point->Time,
                       point->ZoneOffset, point->Flags});
  }
  // Whole blocks, the last one taking in what is left over.
  for (std::size_t start = 0; start < entries.size();) {
    const std::size_t left = entries.size() - start;
    // 511 points stay one block, 512 become two of 256, and 600 become 256 and 344. No block comes
    // out smaller than 256 unless the whole run is.
    const std::size_t size = left < 2 * kBlockSize ? left : kBlockSize;
    Block& block = into.emplace_back();
    block.entries.assign(entries.begin() + static_cast<std::ptrdiff_t>(start),
                         entries.begin() + static_cast<std::ptrdiff_t>(start + size));
    Sum(block);
    start += size;
  }
}

void TrackSums::Sum(Block& block) const {
  const std::size_t count = block.entries.size();
  block.km.resize(count);
  block.days.resize(count);
  block.rounded_through.resize(count);
  block.gaps.clear();
  block.steps.resize(count);
  block.indexes.resize(count);
  block.flagged.clear();
  block.highest = 0;
  block.lowest = 10000;
  double km = 0;
  double days = 0;
  std::int64_t rounded = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const SummedEntry& entry = block.entries[i];
    const TrackPoint* previous = entry.point->Previous;
    // The step into a block's first entry is counted here too, with the time read from the chain
    // because the point before lies in another block. A gap adds no time unless far points are
    // joined.
    if (previous && (join_far_points_ || !entry.flags.Has(TrackGapBefore))) {
      // A change of summer time may lie between the two.
      const auto [time, zone_offset] =
          i > 0 ? std::pair(block.entries[i - 1].time, block.entries[i - 1].zone_offset)
                : std::pair(previous->Time, previous->ZoneOffset);
      days += entry.time - time + (entry.zone_offset - zone_offset) / kMinutesPerDay;
    }
    block.highest = std::max(block.highest, entry.altitude);
    block.lowest = std::min(block.lowest, entry.altitude);
    // Whole numbers are summed so that the difference of two running sums is exactly the sum of
    // the altitudes between them.
    rounded += ScreenRounding(entry.altitude);
    // The entry's own step is added only after this. Steps of 2, 3 and 4 km without gaps give 0, 2
    // and 5 here and a km_total of 9.
    block.km[i] = km;
    block.days[i] = days;
    block.rounded_through[i] = rounded;
    if (entry.flags.Has(TrackGapAfter)) block.gaps.push_back(i);
    block.steps[i] = entry.distance_to_next;
    block.indexes[i] = entry.index;
    if (entry.flags.Value() != 0) block.flagged.push_back(static_cast<std::uint32_t>(i));
    if (ContinuesAfter(entry, join_far_points_)) km += entry.distance_to_next * kKmPerHalfTurnF;
  }
  block.km_total = km;
  block.outdated = false;
}

void TrackSums::Update(const TrackChain& chain, bool join_far_points) {
  // The join setting decides which steps count in every block, so no block survives a change of
  // it.
  if (join_far_points != join_far_points_ || chain.IsEmpty()) Clear();
  join_far_points_ = join_far_points;
  // An outdated block may hold points that are gone.
  const bool current = !blocks_.empty() && std::ranges::none_of(blocks_, &Block::outdated) &&
                       !blocks_.back().entries.back().point->Next;
  if (current || chain.IsEmpty()) return;

  std::vector<Block> blocks;
  blocks.reserve(blocks_.size() + 1);
  // Each run of outdated blocks is summed again from the chain, between the blocks that stand.
  for (std::size_t i = 0; i < blocks_.size();) {
    if (!blocks_[i].outdated) {
      blocks.push_back(std::move(blocks_[i++]));
      continue;
    }
    std::size_t end = i;
    while (end < blocks_.size() && blocks_[end].outdated) ++end;
    // If blocks 1 and 2 are outdated between 0 and 3, the walk goes from the point after block 0
    // to the first point of block 3. Taking the run as a whole lets small neighbours merge: 60 and
    // 200 points become one block of 260.
    TrackPoint* const from =
        blocks.empty() ? chain.First() : blocks.back().entries.back().point->Next;
    const TrackPoint* const stop =
        end < blocks_.size() ? blocks_[end].entries.front().point : nullptr;
    Collect(from, stop, blocks);
    i = end;
  }
  // The points appended since.
  if (blocks.empty()) {
    // Reached when nothing was summed before, as after Clear.
    Collect(chain.First(), nullptr, blocks);
  } else if (TrackPoint* after = blocks.back().entries.back().point->Next) {
    Collect(after, nullptr, blocks);
  }
  blocks_ = std::move(blocks);

  const std::size_t count = blocks_.size();
  // Each base array has one element more than there are blocks: the first is 0 and the last is the
  // total of the track.
  base_count_.assign(count + 1, 0);
  base_km_.assign(count + 1, 0);
  base_days_.assign(count + 1, 0);
  base_rounded_.assign(count + 1, 0);
  highest_ = 0;
  lowest_ = chain.IsEmpty() ? 0 : 10000;
  for (std::size_t i = 0; i < count; ++i) {
    const Block& block = blocks_[i];
    base_count_[i + 1] = base_count_[i] + block.entries.size();
    base_km_[i + 1] = base_km_[i] + block.km_total;
    // Unlike the km, the days need no separate total, since the step out of the last entry belongs
    // to the next block.
    base_days_[i + 1] = base_days_[i] + block.days.back();
    base_rounded_[i + 1] = base_rounded_[i] + block.rounded_through.back();
    highest_ = std::max(highest_, block.highest);
    lowest_ = std::min(lowest_, block.lowest);
  }
}

// The point must have been in the track at the last Update and still have the Index it had then;
// one appended since may lie beyond all blocks.
std::size_t TrackSums::OrdinalOf(const TrackPoint& point) const {
  const std::size_t block = BlockOf(point.Index);
  const std::vector<SummedEntry>& entries = blocks_[block].entries;
  const auto entry = std::ranges::lower_bound(entries, point.Index, {}, &SummedEntry::index);
  return base_count_[block] + static_cast<std::size_t>(entry - entries.begin());
}

float TrackSums::KmAt(std::size_t ordinal) const {
  const std::size_t block = BlockAt(ordinal);
  // The sum is made in double and narrowed last, so that rounding does not build up along a long
  // track.
  return static_cast<float>(base_km_[block] + blocks_[block].km[ordinal - base_count_[block]]);
}

float TrackSums::DaysAt(std::size_t ordinal) const {
  const std::size_t block = BlockAt(ordinal);
  return static_cast<float>(base_days_[block] + blocks_[block].days[ordinal - base_count_[block]]);
}

std::size_t TrackSums::NextGap(std::size_t from) const {
  if (from >= Count()) return Count();
  for (std::size_t block = BlockAt(from); block < blocks_.size(); ++block) {
    for (const std::size_t entry : blocks_[block].gaps) {
      // Gaps before `from` in its own block are passed over, while one at `from` itself counts.
      // With gaps at 10 and 300, asking from 11 gives 300.
      if (base_count_[block] + entry >= from) return base_count_[block] + entry;
    }
  }
  return Count();
}

}  // namespace wexa
