#pragma once

#include "core/data/alert.h"
#include "core/data/point.h"
#include "mapview/fix/live_fix.h"

namespace wexa {

// The km within which the alert fires: its threshold and one second of travel.
float ProximityReach(const Alert& alert, float kmh);

// Whether the point's alert is to sound now, which it does once for each approach. A point that
// is not `in_reach` ends the approach; one that is has an alert, and its Distance and Bearing set.
bool ProximityAlertFires(Point& point, bool in_reach, const LiveFixValues& fix);

}  // namespace wexa
