/*
 * Creates the point list with its GPS point, builds the index on demand and gives out point
 * numbers. Numbers are checked against the index, which leaves the GPS point out. Renumber keeps
 * the index valid, so adopting a number does not force a rebuild.
 */
#include "mapview/points/point_state.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "mapview/paint/colour_table.h"
#include "platform/system/file_system.h"

namespace wexa {

PointState::PointState()
    : PointsList({&VisiblePointsList, &NearPointsList, &SortedPointsList}, &SortedPointsList) {
  Gps = PointsList[PointsList.Add(std::make_unique<Point>())];
  Gps->Flags.Set(PointNoFix);
  Gps->ColourIndex = kGpsPointColourIndex;
}

PointIndex& PointState::Index() {
  if (!index_) {
    index_.emplace();
    for (Point* point : PointsList) {
      if (point != Gps) index_->Add(*point);
    }
  }
  return *index_;
}

int PointState::TakeFreshNumber() {
  // A file may have brought the highest number to the end of its range, or set it too low.
  do {
    // At the top of the range counting restarts at 1, and the loop climbs to a free number: with 1
    // and 2 taken it gives 3.
    const bool can_grow =
        HighestPointNumber >= 0 && HighestPointNumber < std::numeric_limits<int>::max();
    HighestPointNumber = can_grow ? HighestPointNumber + 1 : 1;
  } while (Index().FindNumber(HighestPointNumber));
  return HighestPointNumber;
}

void PointState::AdoptNumber(Point& listed, const Point& source) {
  if (source.Number != 0) {
    // Raised even if the number is not adopted below, so that later fresh numbers lie above it.
    HighestPointNumber = std::max(HighestPointNumber, source.Number);
    const bool is_free = !Index().FindNumber(source.Number);
    if (is_free && (listed.Number == 0 || !FileExists(listed.GetVoiceFileName()))) {
      Index().Renumber(listed, source.Number);
    }
    // Also true when the point had this number before.
    if (listed.Number == source.Number) listed.Id = source.Id;
  }
  if (listed.Number == 0) Index().Renumber(listed, TakeFreshNumber());
}

}  // namespace wexa
