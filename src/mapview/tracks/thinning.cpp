#include "mapview/tracks/track_layer.h"

namespace wexa {
namespace {

// The two ends of the track and the points on either side of a gap stay where they are.
bool CanMergeWithNext(const TrackPoint& point) {
  return point.Previous && point.Next && point.Next->Next && point.Flags.Value() == 0 &&
         point.Next->Flags.Value() == 0;
}

}  // namespace

// The points that have absorbed the fewest others merge first, which spreads the thinning evenly.
void TrackLayer::Thin(int budget) {
  bool cursor_is_lightest = thin_cursor_.weight == 1;
  while (Count() > budget) {
    const ThinPlace place = FindThinPlace(cursor_is_lightest);
    if (!place.point) {
      thin_cursor_ = {};
      return;
    }
    // Unless this only resumed an earlier pass, no lighter point is left until one is appended.
    if (place.point != thin_cursor_.point) cursor_is_lightest = true;
    Remove(*place.point->Next, Removal::kMergeIntoPrevious);
    thin_cursor_ = {place.point->Next, place.weight};
  }
}

TrackLayer::ThinPlace TrackLayer::FindThinPlace(bool cursor_is_lightest) const {
  // When nothing is lighter, the pass goes on beyond an obstacle: a track of many segments would
  // otherwise be searched from its start at each of them.
  for (TrackPoint* point = thin_cursor_.point; point; point = point->Next) {
    if (point->MergedFixCount == thin_cursor_.weight && CanMergeWithNext(*point)) {
      return {point, thin_cursor_.weight};
    }
    if (!cursor_is_lightest) break;
  }

  ThinPlace lightest;
  for (TrackPoint& point : *this) {
    if ((!lightest.point || point.MergedFixCount < lightest.weight) && CanMergeWithNext(point)) {
      lightest = {&point, point.MergedFixCount};
      if (lightest.weight == 1) break;
    }
  }
  return lightest;
}

}  // namespace wexa
