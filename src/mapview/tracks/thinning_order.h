#pragma once

#include <set>

#include "core/data/track_chain.h"

namespace wexa {

// Chooses the points of a track to merge with their successors: the lightest, which have absorbed
// the fewest others, so that thinning spreads evenly. It keeps the points sorted by weight, since
// a full live track asks at every fix.
class ThinningOrder {
 public:
  explicit ThinningOrder(const TrackChain& chain);

  // A point is taken out before its weight changes or it is deleted.
  void Insert(TrackPoint& point) { points_.insert(&point); }
  void Erase(TrackPoint& point) { points_.erase(&point); }
  // Ends the present pass along the track, as any deletion but a merge must.
  void ResetCursor();

  // The point to merge now, or null. The ends of the track and the points on either side of a gap
  // are never merged.
  TrackPoint* TakeNext();

 private:
  struct LighterOrEarlier {
    bool operator()(const TrackPoint* a, const TrackPoint* b) const;
  };

  TrackPoint* FindLightest();

  std::set<TrackPoint*, LighterOrEarlier> points_;
  // A pass goes on from here for as long as it meets points of its weight.
  TrackPoint* ThinCursor = nullptr;
  int ThinWeight = -1;
};

}  // namespace wexa
