/*
 * Prepares tracks, points and the route for fitting and drawing. BuildTrackDisplayLists comes
 * first, as it thins the tracks and refills the list of points that the other steps walk. Rotated
 * coordinates do not depend on the centre's longitude, so they serve to find the centre; offsets
 * are measured from the centre once it is known.
 */
#include <cmath>

#include "mapview/map_view.h"

namespace wexa {
namespace {

// Track points nearer than this along the path are drawn as one.
constexpr double kDisplayStepPixels = 2;

void Project(Point& point, const Projector& projector) {
  point.ProjectRotated(projector.Cos, projector.Sin, projector.Centre.Longitude,
                       projector.Centre.Latitude);
}

}  // namespace

// Until CollectVisiblePoints runs, VisiblePointsList holds the points that fitting must show.
void MapView::BuildTrackDisplayLists() {
  // Two pixels in half-turns: about 5e-9, or 0.1 m, at the initial scale. Zooming in shortens the
  // step, so the lists go stale when the scale changes much.
  const auto step = static_cast<float>(kDisplayStepPixels / Transform.CurrentScale);
  for (TrackLayer& layer : Tracks.Layers) layer.BuildDisplayList(step);

  Points.VisiblePointsList.clear();
  for (Point* point : Points.NearPointsList) {
    if (point->Flags.Has(PointPositionSet) && !point->Flags.Has(PointInactive)) {
      Points.VisiblePointsList.push_back(point);
    }
  }
}

void MapView::ProjectVisibleObjects(float radius) {
  const Projector projector = Transform.GetProjector();
  const DayStamp now = GetLocalTimeDays();
  for (Point* point : Points.VisiblePointsList) {
    Project(*point, projector);
    if (point->LastTapTime > now) point->LastTapTime = 0;  // the clock was set back
  }
  ProjectRoute();
  for (TrackLayer& layer : Tracks.Layers) {
    layer.BuildVisibleList(projector, radius, &layer == &LiveTrack());
  }
  // The selection is projected on its own, with the cosine of its own latitude, as it need not be
  // a point of any list.
  const HalfTurnPosition selection = Tracks.SelectionPosition;
  Tracks.SelectionOffset = projector.OffsetOf(selection, std::cos(selection.Latitude * kPi));
}

// Separate from the other objects because a fit to the route needs nothing else projected.
void MapView::ProjectRoute() {
  const Projector projector = Transform.GetProjector();
  for (Point* point : Navigation.Route) Project(*point, projector);
}

void MapView::ProjectTrackDisplayLists() {
  // A new projector, since UpdateScale may have changed the scale after ProjectVisibleObjects took
  // its own.
  const Projector projector = Transform.GetProjector();
  for (TrackLayer& layer : Tracks.Layers) layer.ProjectVisibleList(projector);
}

FitExtent MapView::RotateTrackDisplayLists() { return LiveTrack().RotateDisplayList(Transform); }

// The results hold for the present rotation and centre cosine only, so FitCentre has them computed
// again in each round of auto zoom.
void MapView::RotatePointsAndRoute() {
  const auto rotate = [this](Point& point) {
    const RotatedPosition rotated = Transform.ToRotated(PositionOf(point));
    point.RotatedX = rotated.X;
    point.RotatedY = rotated.Y;
  };
  for (Point* point : Points.VisiblePointsList) rotate(*point);
  for (Point* point : Navigation.Route) rotate(*point);
}

}  // namespace wexa
