/*
 * Moves, turns or zooms the map view, each action first checking that the view is in the right
 * mode and returning kNotAvailable without a change if it is not. Turns meet in TurnViewTo, which
 * holds the view's lock while it sets the rotation; shifts and track steps go through DragView.
 */
#include "app/keys/view_actions.h"

#include "app/main_window/redraw.h"
#include "app/soft_timers.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

using enum ActionResult;

constexpr int kTurnStepDegrees = 5;
constexpr int kPointNamesMs = 5000;

bool ViewHas(ViewStateFlag flag) { return MainMapView->ViewState.Has(flag); }

ActionResult TurnViewTo(int degrees, std::wstring_view text) {
  if (!ViewHas(ViewPanning)) return kNotAvailable;
  const auto lock = MainMapView->LockView();
  // Adding 360 first keeps the result in 0 to 359 for a step below zero: -5 becomes 355, and 360
  // becomes 0.
  MainMapView->Transform.TargetRotation = (degrees + 360) % 360;
  MainMapView->Transform.JumpToTargetRotation();
  return Announce(text);
}

}  // namespace

ActionResult ZoomView(float factor, std::wstring_view text) {
  if (!MainMapView->IsManualZoom()) return kNotAvailable;
  MainMapView->ZoomBy(factor);
  StateFlags.Set(ConfigModified);
  return Announce(text);
}

ActionResult TurnView(int steps, std::wstring_view text) {
  // The division drops the remainder. From 47 degrees the mark is 9, so a step of 1 leads to 50
  // and a step of -1 to 40.
  const int mark = MainMapView->Transform.TargetRotation / kTurnStepDegrees;
  return TurnViewTo((mark + steps) * kTurnStepDegrees, text);
}

ActionResult TurnViewNorthUp() { return TurnViewTo(0, L"Turning center"); }

ActionResult ShiftView(int dx, int dy, std::wstring_view text) {
  if (!ViewHas(ViewPanning)) return kNotAvailable;
  DragView(dx, dy);
  return Announce(text);
}

ActionResult StepAlongTrack(Along direction) {
  if (!ViewHas(ViewReplay) || ViewHas(ViewDriftAlarm)) return kNotAvailable;
  // The direction itself is the x argument, -1 or 1, and NoValue stands in for y.
  DragView(static_cast<int>(direction), NoValue);
  return Announce(direction == Along::kForward ? L"Next point" : L"Previous point");
}

ActionResult StepAlongRoute(Along direction) {
  MapView& view = *MainMapView;
  if (!view.Navigation.IsNavigating() || ViewHas(ViewDriftAlarm)) return kNotAvailable;
  if (direction == Along::kForward) {
    view.NextRoutePoint(WithSound::kYes);
  } else {
    view.PreviousRoutePoint(WithSound::kYes);
  }
  // The text is read after the step, so it is the message the view holds by then.
  return Announce(view.StatusMessage);
}

ActionResult TogglePointNames() {
  // Switching on starts the timer whose handler in the main window clears ViewFullLabels again.
  // Switching off by hand cancels it, as nothing is left to hide.
  MainMapView->ViewState.Toggle(ViewFullLabels);
  if (ViewHas(ViewFullLabels)) {
    SetSoftTimer(MainWindow, PointNamesTimer, kPointNamesMs);
  } else {
    KillSoftTimer(MainWindow, PointNamesTimer);
  }
  return kDone;
}

}  // namespace wexa
