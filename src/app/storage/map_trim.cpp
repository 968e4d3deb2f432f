/*
 * Turns a loader's running count into pauses: at 0, 1000 and 2000 it waits for the trim, at 1 to
 * 999 it returns at once.
 */
#include "app/storage/map_trim.h"

#include "mapview/map_view.h"

namespace wexa {

void PauseForMapTrim(std::size_t records_read) {
  constexpr std::size_t kRecordsBetweenTrims = 1000;
  if (records_read % kRecordsBetweenTrims == 0) MainMapView->Maps.WaitTrimDone();
}

}  // namespace wexa
