/*
 * Lets a command go on if there has been a fix, and otherwise offers the satellites screen.
 */
#include "app/screens/framework/wait_for_fix.h"

#include "app/screens/framework/message_boxes.h"
#include "app/screens/satellites/satellites_screen.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

bool HasHadFix() { return MainMapView->GpsPoint().Flags.Has(PointPositionSet); }

}  // namespace

bool ConfirmWaitForFix() {
  if (HasHadFix()) return true;
  if (!Confirm(L"Function not available without a fix!\nDo you want to wait until?")) return false;
  RunSatellitesScreenUntilFix();
  // The flag is read afresh, so closing that screen does not by itself count as success.
  return HasHadFix();
}

}  // namespace wexa
