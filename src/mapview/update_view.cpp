/*
 * Brings the view up to date: UpdateView takes the locks, lays out the buttons, places the view
 * and then runs the alert checks. PlaceView takes in the live fix first, follows the cursors and
 * the course, then fits, and projects the tracks last with the final centre and scale.
 */
#include "mapview/map_view.h"
#include "platform/system/clock.h"

namespace wexa {

void MapView::UpdateView(const PixelRect& client) {
  const Guard view_lock = LockView();
  const Guard track_lock = LockTracks();
  const ButtonLayout layout = LayoutButtons(client);
  Painting.MapAreaRect = layout.MapArea;
  StatusMessage.clear();
  // The exchange reads and clears the flag in one step, so an interruption is handled once. It
  // precedes PlaceView so that the pan already applies there.
  if (replay_interrupted_.exchange(false)) StartManualPan();
  PlaceView(layout.MapArea, /*animate=*/false);

  CheckProximityAlerts();
  CheckArrival();
  CheckAlerts();
  CheckDriftAlarm();
}

// Returns the milliseconds spent from fitting to projecting the tracks.
int MapView::PlaceView(const PixelRect& map_area, bool animate) {
  Transform.SetMapArea(map_area);
  TakeLiveFix();
  // Imports come in one burst, so the index has served by now.
  Points.DropIndex();
  Tracks.LiveDistance = LiveTrack().UpdateSums(ModeFlags.Has(ModeJoinFarPoints));

  if (!DisplayFlags.Has(DisplaySmoothZoom)) Transform.JumpToPendingScale();
  if (!DisplayFlags.Has(DisplaySmoothRotate)) Transform.JumpToTargetRotation();
  FollowCursors();
  // Must precede FitView, which uses the rotation.
  FollowCourse();
  if (animate) AnimateZoomAndRotation(false);

  RefreshNearPoints();
  const std::int64_t placing = Ticks();
  FitView();
  UpdateScaleBar();
  CollectVisiblePoints(map_area);
  UpdateRouteProgress();
  ProjectTrackDisplayLists();
  const auto placing_ms = static_cast<int>(Ticks() - placing);
  Tracks.SelectionDistance = ViewState.Has(ViewSelection) ? SelectionCursorDistance() : 0;
  return placing_ms;
}

// After a jump both values are at their targets, so Animate has nothing left to move.
bool MapView::AnimateZoomAndRotation(bool jump) {
  if (jump) {
    Transform.JumpToPendingScale();
    Transform.JumpToTargetRotation();
  }
  return Transform.Animate();
}

void MapView::FollowCursors() {
  TrackLayer& track = LiveTrack();
  if (!ViewState.Has(ViewReplay)) {
    track.ReplayCursor = nullptr;
  } else if (track.ReplayCursor) {
    // ViewReplay is set here, so FitCentre leaves this centre alone.
    SetCentre(PositionOf(*track.ReplayCursor));
  } else {
    // Replay without a cursor is over, and the view goes back to the GPS position or to auto zoom.
    ViewState.Clear(ViewPanning);
    ViewState.Clear(ViewReplay);
  }

  // At anchor the distance shown is the one that is watched. A cursor on the track would wander
  // off with thinning and trailing.
  const bool at_anchor = ViewState.Has(ViewDriftAlarm);
  if (at_anchor) Tracks.SelectionPosition = PositionOf(Alerts.Drift.Anchor);
  // At anchor the cursor is dropped before the next line could overwrite the anchor's position.
  if (at_anchor || !ViewState.Has(ViewSelection)) track.SelectionCursor = nullptr;
  if (track.SelectionCursor) Tracks.SelectionPosition = PositionOf(*track.SelectionCursor);
}

void MapView::FollowCourse() {
  // While panning, the target rotation stays as it was.
  if (!DisplayFlags.Has(DisplayTurningView) || ViewState.Has(ViewPanning)) return;
  const TrackPoint* replayed = LiveTrack().ReplayCursor;
  Transform.TargetRotation = NormaliseDegrees(replayed ? replayed->Course : StabilisedCourse());
}

}  // namespace wexa
