/*
 * Runs one key action and reports how it ended. ExecuteKeyAction hands the action to Perform,
 * whose switch either opens a screen through Open or calls one of the point, switch and view
 * actions. The ActionResult that comes back decides about the banner here, and tells the caller
 * whether the next action of a key's chain should be tried.
 */
#include "app/keys/key_actions.h"

#include "app/keys/point_actions.h"
#include "app/keys/switch_actions.h"
#include "app/keys/view_actions.h"
#include "app/main_window/full_screen.h"
#include "app/power/display.h"
#include "app/screens/keys/favourites_menu.h"
#include "app/screens/main/main_menu.h"
#include "app/screens/main/tools_menu.h"
#include "app/screens/maps/maps_list.h"
#include "app/screens/navigation/route_menu.h"
#include "app/screens/points/points_list.h"
#include "app/screens/satellites/satellites_screen.h"
#include "app/screens/settings/quick_setup.h"
#include "app/screens/settings/setup_menu.h"
#include "app/screens/statistics/dashboard.h"
#include "app/screens/track/track_menu.h"
#include "app/soft_timers.h"
#include "app/storage/track_files.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr int kActionBannerMs = 1000;
// Zooming in multiplies by 1.5 and zooming out by 1 / 1.5, so the two factors cancel out.
constexpr float kZoomStep = 1.5f;
constexpr int kShiftPixels = 2;

// Both the screen's signature and the passed values deduce the same Arguments, so a value must
// have exactly the parameter's type; one that would need a conversion does not compile.
template <typename... Arguments>
ActionResult Open(void (*screen)(Arguments...), Arguments... arguments) {
  // The pause must be a named object that lives until the return: its destructor restores full
  // screen only after the screen function has come back.
  const FullScreenPause pause;
  screen(arguments...);
  return ActionResult::kDone;
}

// Unlike kNavigationDashboard, which opens the same dashboard at any time, this one gives way to
// the next action of the chain when no navigation is running.
ActionResult OpenDashboardIfNavigating() {
  if (!MainMapView->Navigation.IsNavigating()) return ActionResult::kNotAvailable;
  return Open(RunDashboardDialog, Dashboard::kNavigation);
}

// With the display already off there is nothing to do, so the chain goes on. Otherwise no text is
// set here, but the result still makes ExecuteKeyAction set BannerTimer.
ActionResult TurnDisplayOff() {
  if (StateFlags.Has(DisplayOff)) return ActionResult::kNotAvailable;
  RequestDisplayOff();
  return ActionResult::kDoneWithBanner;
}

ActionResult DeleteTrack() {
  DeleteTrackLayer(kLiveLayer);
  return Announce(L"Track deleted");
}

// The switch has no default, so a compiler can warn when an enumerator has no case. A number that
// matches no case, which a cast from int can produce, falls through to kNotAvailable.
ActionResult Perform(KeyAction action) {
  using enum KeyAction;
  switch (action) {
    // Doing nothing counts as done, so it ends a chain silently, where kNotAvailable would pass
    // the turn on.
    case kDoNothing: return ActionResult::kDone;

    case kFavourites1: return Open(RunFavouritesMenu, ActionKey::kFavourites1);
    case kFavourites2: return Open(RunFavouritesMenu, ActionKey::kFavourites2);
    case kMainMenu: return Open(RunMainMenu);
    case kQuickSetup: return Open(RunQuickSetup);
    case kAdvancedSetup: return Open(RunSetupMenu);
    case kTools: return Open(RunToolsMenu);
    case kListPoints: return Open(RunPointsListDialog);
    case kListMaps: return Open(RunMapsListDialog);
    case kRoute: return Open(RunRouteMenu);
    case kTrack: return Open(RunTrackMenu);
    case kDashboard1: return Open(RunDashboardDialog, Dashboard::kFirst);
    case kDashboard2: return Open(RunDashboardDialog, Dashboard::kSecond);
    case kNavigationDashboard: return Open(RunDashboardDialog, Dashboard::kNavigation);
    case kNavigationDashboardIfNavigating: return OpenDashboardIfNavigating();
    case kSatellites: return Open(RunSatellitesScreen);

    case kAddImmediatePoint: return AddImmediatePoint();
    case kAddPoint: return AddEditedPoint(VoiceMemo::kNone);
    case kAddVoicePoint: return AddEditedPoint(VoiceMemo::kRecordAtOnce);
    case kAddPointAtCentre: return AddPointAtCentre();

    case kToggleRecording: return SwitchRecording();
    case kCycleZoomMode: return SwitchZoomMode();
    case kChangeTrackColour: return SwitchTrackColour();
    case kToggleGps: return SwitchGps();
    case kToggleTurningView: return SwitchTurningView();
    case kToggleInternetMaps: return SwitchInternetMaps();

    case kZoomIn: return ZoomView(kZoomStep, L"Zoom +");
    case kZoomOut: return ZoomView(1 / kZoomStep, L"Zoom -");
    case kTurnRight: return TurnView(1, L"Turning right");
    case kTurnLeft: return TurnView(-1, L"Turning left");
    case kTurnNorthUp: return TurnViewNorthUp();
    case kShowPointNames: return TogglePointNames();
    case kNextTrackPoint: return StepAlongTrack(Along::kForward);
    case kPreviousTrackPoint: return StepAlongTrack(Along::kBackward);
    case kNextRoutePoint: return StepAlongRoute(Along::kForward);
    case kPreviousRoutePoint: return StepAlongRoute(Along::kBackward);
    // The view goes one way when the map is dragged the other.
    case kShiftRight: return ShiftView(-kShiftPixels, 0, L"Right");
    // The arguments are the drag, not the movement of the view: left is +2 pixels in x, and right
    // is -2.
    case kShiftLeft: return ShiftView(kShiftPixels, 0, L"Left");
    case kShiftUp: return ShiftView(0, kShiftPixels, L"Up");
    case kShiftDown: return ShiftView(0, -kShiftPixels, L"Down");

    case kTurnDisplayOff: return TurnDisplayOff();
    case kDeleteTrack: return DeleteTrack();
  }
  return ActionResult::kNotAvailable;
}

}  // namespace

// A failed action puts up its own message at once, even inside a chain. The banner holds a single
// text, so a later action of the chain that announces something replaces it.
ActionResult ExecuteKeyAction(KeyAction action) {
  const ActionResult result = Perform(action);
  if (result == ActionResult::kNotAvailable) ShowStatusMessage(L"Action not available");
  // Announce and the message above have already set BannerTimer to the usual 5000 ms. This call
  // has to come after them, so that 1000 ms is the last time asked for. A plain kDone leaves the
  // timer alone.
  if (result != ActionResult::kDone) SetSoftTimer(MainWindow, BannerTimer, kActionBannerMs);
  return result;
}

}  // namespace wexa
