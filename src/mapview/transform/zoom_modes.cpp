/*
 * Switches between zoom modes, which two flags encode: ModeFollowGps is clear in auto zoom, set
 * alone in manual zoom and set with ModeSpeedZoom in proportional zoom. Each switch drops the
 * pending scale, so no earlier animation carries on.
 */
#include "mapview/map_view.h"

namespace wexa {

void MapView::SetCentre(HalfTurnPosition centre) {
  Transform.ViewCentre = centre;
  Transform.RecentreFromRotated();
}

void MapView::SetTurningView(bool on) {
  DisplayFlags.Set(DisplayTurningView, on);
  if (on) return;
  Transform.TargetRotation = 0;
  Transform.JumpToTargetRotation();
}

void MapView::SetAutoZoom() {
  ModeFlags.Clear(ModeFollowGps);
  ModeFlags.Clear(ModeSpeedZoom);
  for (const ViewStateFlag flag : {ViewDragZoom, ViewPanning, ViewReplay, ViewSelection}) {
    ViewState.Clear(flag);
  }
  Transform.PendingScale = NoValue;
}

void MapView::SetManualZoom() {
  ModeFlags.Set(ModeFollowGps);
  ModeFlags.Clear(ModeSpeedZoom);
  ViewState.Clear(ViewDragZoom);
  Transform.PendingScale = NoValue;
}

void MapView::SetProportionalZoom() {
  // Comes first, as it clears both flags set below.
  SetAutoZoom();
  ModeFlags.Set(ModeFollowGps);
  ModeFlags.Set(ModeSpeedZoom);
}

void MapView::StartManualPan() {
  DisplayFlags.Clear(DisplayPanelMode);
  SetManualZoom();
  ViewState.Clear(ViewReplay);
  StopNavigation(WithSound::kYes);
  // Keeps FitCentre from returning to the GPS position. It lasts only outside auto zoom, which
  // clears it.
  ViewState.Set(ViewPanning);
}

}  // namespace wexa
