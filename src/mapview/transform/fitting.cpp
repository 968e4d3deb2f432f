/*
 * Finds the view's centre and scale in rounds, as they depend on each other: the scale sets how
 * finely tracks are thinned, and the centre's latitude sets the cosine in rotated coordinates.
 * FitView builds the display lists, settles the centre, projects the objects and lets UpdateScale
 * choose a scale for the zoom mode. FitOnRequest fits once and keeps the result as the user's
 * scale. Offsets must be projected before a view extent is read from them.
 */
#include <algorithm>

#include "mapview/map_view.h"

namespace wexa {
namespace {

// Fitting settles in a few rounds. Where it does not, as at a pole, the next paint carries on.
constexpr int kMaxScaleRounds = 24;
constexpr int kMaxCentreRounds = 8;

// In proportional zoom the map's width spans what is covered in 1/25 hour, and at least 50 m.
constexpr float kWidthsPerHour = 25;
constexpr float kNarrowestProportionalKm = 0.05f;

// The step returns true while another round is needed. It runs at least once, so its side effects
// happen even when nothing has changed.
template <typename Step>
void RepeatWhileUnsettled(int most_rounds, Step step) {
  for (int round = 0; round < most_rounds; ++round) {
    if (!step()) return;
  }
}

}  // namespace

void MapView::FitView() {
  RepeatWhileUnsettled(kMaxScaleRounds, [this] {
    BuildTrackDisplayLists();
    RepeatWhileUnsettled(kMaxCentreRounds, [this] { return FitCentre(); });
    ProjectVisibleObjects(Transform.VisibleRadius());
    return UpdateScale();
  });
}

// Only auto zoom without navigation centres on the box of tracks and points. Otherwise the GPS
// position is the centre, unless panning or replay has set ViewCentre already. A repeat with the
// same GPS position moves no cosine, so it settles at once.
bool MapView::FitCentre() {
  if (!ModeFlags.Has(ModeFollowGps) && !Navigation.IsNavigating()) {
    ViewState.Clear(ViewPanning);
    return CentreOnTracksAndPoints();
  }
  if (!ViewState.Has(ViewPanning) && !ViewState.Has(ViewReplay)) {
    Transform.ViewCentre = PositionOf(*Points.Gps);
  }
  return Transform.RecentreFromRotated();
}

bool MapView::CentreOnTracksAndPoints() {
  // With nothing to show, the present centre stays.
  if (const FitExtent extent = RotatedExtentOfTracksAndPoints(); !extent.IsEmpty()) {
    Transform.RotatedCentre = extent.Middle();
    Transform.ViewCentre = {NoValue, NoValue};
  }
  return Transform.RecentreFromRotated();
}

FitExtent MapView::RotatedExtentOfTracksAndPoints() {
  FitExtent extent;
  if (!ModeFlags.Has(ModeTrackNotInAutoZoom)) extent = RotateTrackDisplayLists();
  // Must precede the loop, which reads the coordinates it stores.
  RotatePointsAndRoute();
  for (const Point* point : Points.VisiblePointsList) {
    extent.Include({point->RotatedX, point->RotatedY});
  }
  return extent;
}

ViewExtent MapView::ViewExtentOfTracksAndPoints() const {
  ViewExtent extent;
  if (!ModeFlags.Has(ModeTrackNotInAutoZoom)) extent = LiveTrack().Drawing().VisibleExtent();
  for (const Point* point : Points.VisiblePointsList) {
    extent.Include({point->OffsetX, point->OffsetY});
  }
  return extent;
}

// With false only the route's target counts. If it is not in the route, the reach stays 0 and the
// fit returns its limit.
ViewExtent MapView::ViewExtentOfRoute(bool all_route_points) const {
  ViewExtent extent;
  for (const Point* point : Navigation.Route) {
    if (all_route_points || point == Navigation.RouteTarget) {
      extent.Include({point->OffsetX, point->OffsetY});
    }
  }
  return extent;
}

// Negative when no map covers the centre.
float MapView::MagnifiedMapResolution() const {
  const float resolution =
      Maps.BestResolutionAt(Transform.CentreLatitudeDegrees, Transform.CentreLongitudeDegrees);
  const float factor = GetMagnification();
  return factor > 0 ? resolution * factor : resolution;
}

// With magnification on and a map at the centre, the fit stops at that map's magnified resolution
// if this is below the cap. Otherwise the cap alone holds.
float MapView::ZoomLimit() const {
  const float resolution = GetMagnification() > 0 ? MagnifiedMapResolution() : -1;
  return resolution >= 0 ? std::min(resolution, Transform.FitCap()) : Transform.FitCap();
}

// Scales put in `scale` take effect at once, while those in `pending` are left for Animate to
// approach. True asks FitView for another round: a scale going from 1000 to 1080 is settled, one
// going to 1200 is not.
bool MapView::UpdateScale() {
  const float old_scale = Transform.CurrentScale;
  float scale = old_scale;
  std::optional<float> pending;

  if (!ModeFlags.Has(ModeFollowGps)) {
    ViewState.Clear(ViewPanning);
    scale = Transform.FitScaleToExtent(
        Navigation.IsNavigating() ? ViewExtentOfRoute(false) : ViewExtentOfTracksAndPoints(),
        ZoomLimit());
  } else if (!ModeFlags.Has(ModeSpeedZoom)) {
    const float resolution = ModeFlags.Has(ModeZoomToMap) ? MagnifiedMapResolution() : -1;
    if (resolution > 0) {
      pending = Transform.UserScale = resolution;
    } else {
      scale = Transform.UserScale;
    }
  } else if (Fix.HasPosition) {
    // A speed of 50 gives a width of 2 km. At 1 the quotient is 0.04 km, so the minimum of 0.05
    // applies.
    const float km = std::max(kNarrowestProportionalKm, Fix.Speed / kWidthsPerHour);
    pending =
        std::min(ZoomLimit(), static_cast<float>(Transform.ScreenSpanX) / (km / kKmPerHalfTurnF));
  } else {
    FitOnRequest(FitMode::kScale);
    // Read again, because FitOnRequest may have changed it.
    scale = Transform.CurrentScale;
  }

  // A pending scale beyond the limits would keep the animation running for ever.
  Transform.PendingScale = pending ? Transform.ClampScale(*pending, old_scale) : NoValue;
  Transform.UserScale = Transform.ClampScale(Transform.UserScale, old_scale);
  Transform.CurrentScale = Transform.ClampScale(scale, old_scale);
  const float change = Transform.CurrentScale / old_scale;
  return change < 0.9f || change > 1.1f;
}

void MapView::ZoomToFit(FitMode mode) {
  const Guard view_lock = LockView();
  // UpdateView takes the locks in this order too. FitOnRequest takes none, as UpdateScale calls it
  // while UpdateView holds both.
  const Guard track_lock = LockTracks();
  FitOnRequest(mode);
}

// In auto zoom without navigation only the pending scale is dropped, unless the whole route is
// asked for, since FitView fits the view anyway.
void MapView::FitOnRequest(FitMode mode) {
  Transform.PendingScale = NoValue;
  const float limit = ZoomLimit();
  const auto fit = [&](const ViewExtent& extent) {
    return Transform.ClampScale(Transform.FitScaleToExtent(extent, limit), limit);
  };

  if (Navigation.IsNavigating() || mode == FitMode::kWholeRoute) {
    ProjectRoute();
    Transform.UserScale = fit(ViewExtentOfRoute(mode != FitMode::kScale));
    // Leaves auto and proportional zoom, so that UpdateScale does not replace the user's scale
    // with a fit of its own.
    if (mode == FitMode::kWholeRoute) SetManualZoom();
  } else if (ModeFlags.Has(ModeFollowGps)) {
    BuildTrackDisplayLists();
    if (mode != FitMode::kScale) {
      RepeatWhileUnsettled(kMaxCentreRounds, [this] { return CentreOnTracksAndPoints(); });
    }
    // No radius is given, since what is to be fitted may lie outside the present screen.
    ProjectVisibleObjects(NoValue);
    Transform.CurrentScale = Transform.UserScale = fit(ViewExtentOfTracksAndPoints());
  }
}

// At 100 pixels per km and a bar length of 150, the bar spans 1500 m. In metric units this rounds
// to 2000 m, drawn about 200 pixels long.
void MapView::UpdateScaleBar() {
  const float scale = Transform.CurrentScale;
  RoundDistance round = ScaleBarValue(scale / kKmPerHalfTurnF, Metrics.ScaleBarLength, GetUnits());
  const double km = round.Metres / 1000.0;
  const HalfTurn half_turns = km / kKmPerHalfTurn;
  ScaleBarPoint = {std::move(round.Label), half_turns, static_cast<int>(half_turns * scale)};
}

}  // namespace wexa
