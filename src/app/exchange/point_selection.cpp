/*
 * Decides which points an export takes and marks them. SelectPoints tests each point against the
 * content flags, the excluded point, the group filter and the chosen selection, and asks Corridor
 * when nearness to the track matters.
 */
#include <algorithm>
#include <vector>

#include "app/exchange/export_settings.h"
#include "app/exchange/writers/export_job.h"
#include "mapview/points/point_state.h"

namespace wexa {
namespace {

// The strip of ground along a section of track.
class Corridor {
 public:
  // Sorting once by latitude lets Holds find candidates by binary search instead of scanning the
  // section for each point. Pointers are kept, so the track must not change while the corridor
  // lives.
  explicit Corridor(TrackSection section) : by_latitude_(PointsOf(section)) {
    std::ranges::sort(by_latitude_, {}, &TrackPoint::Latitude);
  }

  // Only track points less than 200 m away in latitude are measured; the full distance then
  // decides, and exactly 200 m is out. An empty section holds nothing.
  bool Holds(HalfTurnPosition position) const {
    auto near = std::ranges::lower_bound(by_latitude_, position.Latitude - kHalfWidth, {},
                                         &TrackPoint::Latitude);
    for (; near != by_latitude_.end() && (*near)->Latitude < position.Latitude + kHalfWidth;
         ++near) {
      if (OffsetBetween(position, PositionOf(**near)).Length() < kHalfWidth) return true;
    }
    return false;
  }

 private:
  // 200 m in half turns: a half turn of latitude is about 20 000 km, which makes this roughly
  // 0.00001.
  static constexpr auto kHalfWidth = static_cast<float>(0.2 / kKmPerHalfTurn);

  std::vector<const TrackPoint*> by_latitude_;
};

bool IsSelected(const Point& point, ExportPointSelection selection, const Corridor& corridor) {
  switch (selection) {
    case kSelectActive:
      return !point.Flags.Has(PointAlwaysShown) && !point.Flags.Has(PointInactive);
    case kSelectActiveAndDisplayed: return point.GetDisplayMode() != PointDisplayMode::kDeactivated;
    case kSelectOnTrack: return corridor.Holds(PositionOf(point));
    case kSelectAll: return true;
  }
  return false;
}

}  // namespace

int ExportSettings::SelectPoints(std::span<Point* const> points, const Point* excluded,
                                 TrackSection section) const {
  // The other selections do not consult the corridor, so they get an empty one and spare the sort.
  const Corridor corridor(PointSelection == kSelectOnTrack ? section : TrackSection{});
  int count = 0;
  for (Point* point : points) {
    const bool taken = ContentFlags.Has(ExportPoints) && point != excluded &&
                       (GroupFilter == kNoGroup || point->GroupIndex == GroupFilter) &&
                       IsSelected(*point, PointSelection, corridor);
    // Written for refused points too, which removes marks left by an earlier selection.
    point->Flags.Set(ExportMark, taken);
    if (taken) ++count;
  }
  return count;
}

}  // namespace wexa
