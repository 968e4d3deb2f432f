#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/point.h"
#include "core/lists/grouped_item_list.h"
#include "mapview/points/point_icons.h"
#include "mapview/points/point_index.h"
#include "mapview/transform/coordinates.h"

namespace wexa {

inline HalfTurnPosition PositionOf(const Point& point) {
  return {point.LatHalfTurns, point.LonHalfTurns};
}

// "Deactivated" points, and those without a position, are never drawn, tested or found.
inline bool TakesPart(const Point& point) {
  return point.Flags.Has(PointPositionSet) &&
         (!point.Flags.Has(PointInactive) || point.Flags.Has(PointAlwaysShown));
}

// The user's points. UI thread only. Points are added, changed and deleted through MapView, which
// keeps the route and the index in step.
struct PointState {
  PointState();

  std::vector<Point*> VisiblePointsList;  // what this paint draws and a tap can hit
  std::vector<Point*> NearPointsList;     // near the view, or with an alert that may soon fire
  std::vector<Point*> SortedPointsList;   // the display array of the points tree
  GroupedItemList<Point> PointsList;

  // In PointsList, though not always first. It stands at the fix of the last update; see
  // MapView::GpsPoint for the newest.
  Point* Gps = nullptr;

  PointIcons Icons;
  int HighestPointNumber = 0;
  int PointDrawRate = 50;     // markers that the paint can draw in 200 ms
  DayStamp NearListTime = 0;  // of the last rebuild of NearPointsList

  // For the double tap. The point is only compared, and may be gone.
  const Point* LastTapped = nullptr;
  std::int64_t LastTapTicks = 0;

  // Built when first asked for. Whatever renames, moves, renumbers, reorders or deletes a point
  // drops it.
  PointIndex& Index();
  void DropIndex() { index_.reset(); }

  // The number after the highest given so far.
  int TakeFreshNumber();
  // Gives a listed point the number and id of `source`, unless that would make it share a voice
  // memo or lose its own. It has some number afterwards.
  void AdoptNumber(Point& listed, const Point& source);

 private:
  std::optional<PointIndex> index_;
};

}  // namespace wexa
