/*
 * Edits the route while keeping the navigation target on its entry. Each edit that shifts entries
 * corrects RouteTargetIndex or ends navigation. Points that leave the route for good then pass
 * through ReleaseFromRoute, which deletes those that were there only for the route.
 */
#include <algorithm>
#include <utility>

#include "mapview/map_view.h"

namespace wexa {

RouteState::RouteState() { Route.ListFlags.Set(ListUngrouped); }

void RouteState::MoveEntry(int from, int to) {
  if (!Route.HasIndex(from) || !Route.HasIndex(to)) return;
  to < from ? Route.MoveUp(from) : Route.MoveDown(from);
  // The two entries trade places, so a target on either one follows it: moving entry 2 up to 1
  // takes a target at 1 to 2.
  if (RouteTargetIndex == from) {
    RouteTargetIndex = to;
  } else if (RouteTargetIndex == to) {
    RouteTargetIndex = from;
  }
}

int MapView::AddToRoute(Point* point) {
  return point && point->Flags.Has(PointPositionSet) ? Navigation.Route.Add(point) : -1;
}

void MapView::MoveRouteEntryUp(int index) { Navigation.MoveEntry(index, index - 1); }

void MapView::MoveRouteEntryDown(int index) { Navigation.MoveEntry(index, index + 1); }

void MapView::ReverseRoute() {
  Navigation.Route.Reverse();
  if (Navigation.IsNavigating()) {
    // Aims at the same entry in its new place: of 5 entries, target 1 becomes 3.
    NavigateTo(Navigation.Route.Count() - Navigation.RouteTargetIndex - 1);
  }
}

void MapView::RemoveRouteEntry(int index) {
  if (!Navigation.Route.HasIndex(index)) return;
  Point* const point = TakeOutOfRoute(index);
  // A point visited twice is released only when its last entry goes.
  if (Navigation.Route.IndexOf(point) == NoValue) ReleaseFromRoute({point});
}

void MapView::ClearRoute() {
  StopNavigation(WithSound::kNo);
  // Copied first, since clearing the route loses the list of points to release.
  std::vector<Point*> points = Navigation.Route.Items();
  Navigation.Route.Clear();
  ReleaseFromRoute(std::move(points));
}

Point* MapView::TakeOutOfRoute(int index) {
  // Stopping sets the index to -1, so the next line does not lower it again. Otherwise removing
  // entry 1 takes a target at 3 to 2.
  if (index == Navigation.RouteTargetIndex) StopNavigation(WithSound::kYes);
  if (index < Navigation.RouteTargetIndex) --Navigation.RouteTargetIndex;
  return Navigation.Route.RemoveAt(index);
}

// The points, which may be repeated, have lost their last entry.
void MapView::ReleaseFromRoute(std::vector<Point*> points) {
  for (Point* point : points) {
    point->Flags.Clear(PointRouteLeg);
    // Unless imported points are to be deleted, the point becomes an ordinary one and stays in the
    // list.
    if (!ModeFlags.Has(ModeDeleteImportedPoints)) point->Flags.Clear(PointRouteOnly);
  }
  std::erase_if(points, [](const Point* point) { return !point->Flags.Has(PointRouteOnly); });
  if (points.empty()) return;
  // Sorted by address for the binary search below; repeated points do no harm there.
  std::ranges::sort(points);
  DeletePoints([&](const Point& point) { return std::ranges::binary_search(points, &point); });
}

}  // namespace wexa
