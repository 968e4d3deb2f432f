#pragma once

#include "core/globals/state_flags.h"
#include "mapview/map_view.h"

namespace wexa {

// For a change to listed points; before it, when it may delete some. The route's file repeats the
// points that it visits, and would bring their old state back at the next start.
inline void MarkPointsModified() {
  StateFlags.Set(PointsModified);
  if (!MainMapView->Navigation.Route.IsEmpty()) StateFlags.Set(RouteModified);
}

}  // namespace wexa
