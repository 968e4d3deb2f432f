/*
 * Decides whether a point's proximity alert sounds on this fix. PointAlertFired carries the state
 * from call to call: it is set when the alert sounds and cleared here once the point is out of
 * reach.
 */
#include "mapview/alerts/proximity.h"

#include <algorithm>

#include "core/time/day_stamp.h"

namespace wexa {
namespace {

constexpr int kOnTheWayDegrees = 20;
constexpr int kSameCourseDegrees = 45;

int AngleBetween(int a, int b) {
  // For 350 and 10 the difference is 340, and the shorter way round is 360 - 340 = 20.
  const int angle = NormaliseDegrees(a - b);
  return std::min(angle, 360 - angle);
}

bool MeetsConditions(const Point& point, const Alert& alert, const LiveFixValues& fix) {
  // A point too near to have a bearing is on the way.
  const bool off_the_way = alert.AlertFlags.Has(AlertOnTheWay) && point.Bearing != NoValue &&
                           AngleBetween(point.Bearing, fix.Course) > kOnTheWayDegrees;
  const bool too_slow = point.Flags.Has(PointAlertIfSpeed) && fix.Speed < point.AlertSpeed;
  const bool other_course = point.Flags.Has(PointAlertIfCourse) &&
                            AngleBetween(point.AlertCourse, fix.Course) > kSameCourseDegrees;
  return point.Distance <= ProximityReach(alert, fix.Speed) && !off_the_way && !too_slow &&
         !other_course;
}

}  // namespace

float ProximityReach(const Alert& alert, float kmh) {
  if (alert.GetKind() != AlertKind::kProximity) return 0;
  // At 90 km/h one second adds 90 / 3600 = 0.025 km.
  return alert.Threshold + kmh / kSecondsPerHour;
}

bool ProximityAlertFires(Point& point, bool in_reach, const LiveFixValues& fix) {
  if (!in_reach) {
    point.Flags.Clear(PointAlertFired);
    return false;
  }
  const Alert& alert = *point.AttachedAlert;
  // Unmet conditions leave PointAlertFired clear, so the alert can still sound later in the same
  // approach.
  if (alert.AlertFlags.Has(AlertDisabled) || point.Flags.Has(PointAlertFired) ||
      !MeetsConditions(point, alert, fix)) {
    return false;
  }
  point.Flags.Set(PointAlertFired);
  return true;
}

}  // namespace wexa
