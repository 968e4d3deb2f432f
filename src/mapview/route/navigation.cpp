/*
 * Moves the navigation target along the route and works out distances, courses and times to the
 * entries ahead. NavigateTo and StopNavigation set the target pointer and its index together, and
 * the other steps go through them. UpdateRouteProgress stores the distance in each point ahead,
 * and CheckArrival compares the target's stored distance with the arrival radius. So progress has
 * to be updated before arrival is checked.
 */
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "mapview/route/distance_and_bearing.h"
#include "platform/system/sound.h"

namespace wexa {
namespace {

Leg LegBetween(const Point& from, const Point& to) {
  return DistanceAndBearing(OffsetBetween(PositionOf(from), PositionOf(to)));
}

// Stores in the point how far along the route it lies, unless it is the target coming up again:
// arrival is judged by the target's own entry.
EntryProgress Reach(Point& point, bool repeats_target, float km, float kmh) {
  if (repeats_target) return {km, TimeToGo(km, kmh).value_or(0)};
  point.Distance = km;
  UpdateTimeToGo(point, kmh);
  return {km, point.TimeToGo};
}

}  // namespace

void MapView::NavigateTo(int index) {
  Point* const target = Navigation.Route.At(index);
  // An index outside the route ends navigation silently instead of leaving the old target.
  if (!target) return StopNavigation(WithSound::kNo);
  Live.RestartRouteApproach();
  for (const ViewStateFlag flag : {ViewPanning, ViewReplay, ViewSelection}) ViewState.Clear(flag);
  Navigation.RouteTargetIndex = index;
  Navigation.RouteTarget = target;
  SetStatusMessage(L"Navigate to:", target->Name);
}

bool MapView::NextRoutePoint(WithSound sound) {
  const int next = Navigation.RouteTargetIndex + 1;
  if (!Navigation.IsNavigating() || !Navigation.Route.HasIndex(next)) {
    // Stopping plays the sound itself, so this path returns before the call below and the sound is
    // heard once.
    StopNavigation(sound);
    return false;
  }
  NavigateTo(next);
  if (sound == WithSound::kYes) PlayArrivalSound();
  return true;
}

bool MapView::PreviousRoutePoint(WithSound sound) {
  if (!Navigation.IsNavigating()) return false;
  // At the first entry the target stays, yet the sound is played and the result is true, because
  // navigation goes on.
  if (Navigation.RouteTargetIndex == 0) {
    SetStatusMessage(L"No previous point.");
  } else {
    NavigateTo(Navigation.RouteTargetIndex - 1);
  }
  if (sound == WithSound::kYes) PlayArrivalSound();
  return true;
}

void MapView::StopNavigation(WithSound sound) {
  // Makes a repeated stop do nothing: no message and no second sound.
  if (!Navigation.IsNavigating()) return;
  Navigation.RouteTarget = nullptr;
  Navigation.RouteTargetIndex = RouteState::kNoTarget;
  SetStatusMessage(L"End of\nnavigation");
  if (sound == WithSound::kYes) PlayArrivalSound();
}

void MapView::PlayArrivalSound() const {
  if (Navigation.ArrivalSound.empty()) return;
  PlaySoundFile(Sprintf(L"%s\\%s.wav", ProgramFolder, Navigation.ArrivalSound));
}

void MapView::UpdateRouteProgress() {
  const auto& route = Navigation.Route;
  // Cleared before the navigation test, so that no values of an ended navigation remain.
  RouteProgress& progress = Navigation.Progress = {};
  for (Point* point : route) point->Flags.Clear(PointRouteLeg);
  if (!Navigation.IsNavigating()) return;

  const int first = Navigation.RouteTargetIndex;
  const int last = route.Count() - 1;
  Point& target = *Navigation.RouteTarget;
  const auto approach = [this](const Point& to) { return Live.RouteApproachSpeed(PositionOf(to)); };
  progress.TargetApproachSpeed = approach(target);

  float km = 0;
  for (int index = first; index <= last; ++index) {
    Point& point = *route[index];
    const Leg direct = LegBetween(*Points.Gps, point);
    // The first leg starts at the GPS point, the others at the entry before. With legs of 3, 2 and
    // 4 km the entries get distances of 3, 5 and 9. Bearings, however, are direct from the GPS
    // point.
    const Leg leg = index == first ? direct : LegBetween(*route[index - 1], point);
    // Within five metres there is no bearing, and the point keeps its last one.
    point.Bearing = direct.Bearing.value_or(point.Bearing);
    km += leg.Distance;
    // On a route A, B, A with the first A as target, the second A must not replace A's distance,
    // or arrival at the first would be missed.
    const EntryProgress entry =
        Reach(point, index != first && &point == &target, km, progress.TargetApproachSpeed);

    // With just one entry after the target, this block and the next both run for it.
    if (index == first + 1) {
      progress.NextLegCourse = leg.Bearing.value_or(NoValue);
      progress.NextApproachSpeed = approach(point);
      progress.Next = entry;
    }
    if (index == last) {
      // When the target ends the route, its leg comes from the GPS point, and the bearing kept
      // above stands in if that leg has none.
      progress.LastLegCourse = index == first ? point.Bearing : leg.Bearing.value_or(NoValue);
      progress.LastApproachSpeed = approach(point);
      progress.Last = entry;
    }
  }
  target.Flags.Set(PointRouteLeg);
  route[last]->Flags.Set(PointRouteLeg);
}

void MapView::CheckArrival() {
  const bool arrived = Navigation.IsNavigating() && ModeFlags.Has(ModeGoToNextPoint) &&
                       Navigation.RouteTarget->Distance < Navigation.ArrivalRadius;
  // The new target's distance may be old or unset until the progress is computed again.
  if (arrived && NextRoutePoint(WithSound::kYes)) UpdateRouteProgress();
}

}  // namespace wexa
