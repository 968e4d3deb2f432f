#include "mapview/tracks/thinning_order.h"

#include <iterator>
#include <tuple>

namespace wexa {
namespace {

// Neither appending, merging nor trailing ever frees such a point.
bool IsPinned(const TrackPoint& point) {
  return !point.Previous || point.Flags.Value() != 0 ||
         (point.Next && point.Next->Flags.Value() != 0);
}

bool CanMergeWithNext(const TrackPoint& point) {
  return !IsPinned(point) && point.Next && point.Next->Next;
}

}  // namespace

// Renumbering the track keeps the order of the indexes, and so that of the set.
bool ThinningOrder::LighterOrEarlier::operator()(const TrackPoint* a, const TrackPoint* b) const {
  return std::tie(a->MergedFixCount, a->Index) < std::tie(b->MergedFixCount, b->Index);
}

ThinningOrder::ThinningOrder(const TrackChain& chain) {
  for (TrackPoint& point : chain) points_.insert(points_.end(), &point);
}

void ThinningOrder::ResetCursor() {
  ThinCursor = nullptr;
  ThinWeight = -1;
}

TrackPoint* ThinningOrder::TakeNext() {
  const bool pass_goes_on =
      ThinCursor && ThinCursor->MergedFixCount == ThinWeight && CanMergeWithNext(*ThinCursor);
  TrackPoint* const point = pass_goes_on ? ThinCursor : FindLightest();
  ResetCursor();
  if (point) {
    ThinCursor = point->Next->Next;
    ThinWeight = point->MergedFixCount;
  }
  return point;
}

TrackPoint* ThinningOrder::FindLightest() {
  for (auto entry = points_.begin(); entry != points_.end();) {
    if (CanMergeWithNext(**entry)) return *entry;
    entry = IsPinned(**entry) ? points_.erase(entry) : std::next(entry);
  }
  return nullptr;
}

}  // namespace wexa
