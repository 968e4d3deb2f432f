/*
 * Offers the navigation commands as a menu driven by one table of buttons, actions and tests. The
 * actions work on the view's navigation, and starting goes through StartNavigation, which may
 * first ask the user to wait for a fix.
 */
#include "app/screens/navigation/navigation_menu.h"

#include "app/main_window/banner.h"
#include "app/screens/framework/menu_screen.h"
#include "app/screens/navigation/route_menu.h"
#include "app/screens/navigation/route_steps.h"
#include "app/screens/statistics/dashboard.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/navigation_menu.h"

namespace wexa {
namespace {

using namespace navigation_menu;

bool CanStart() { return !MainMapView->Navigation.Route.IsEmpty(); }
bool IsNavigating() { return MainMapView->Navigation.IsNavigating(); }

void NavigateToFirstPoint() {
  // Step 0 is the first point. The map is asked for only if navigation did start; a user who won't
  // wait for a fix stays out of it.
  if (StartNavigation(0)) StateFlags.Set(ReturnToMap);
}

void EndNavigation() {
  MainMapView->StopNavigation(WithSound::kYes);
  StateFlags.Set(ReturnToMap);
}

void GoToPreviousPoint() {
  MainMapView->PreviousRoutePoint(WithSound::kYes);
  // The view leaves its text in StatusMessage, so this has to follow the step.
  ShowStatusMessage(MainMapView->StatusMessage);
}

void GoToNextPoint() {
  MainMapView->NextRoutePoint(WithSound::kYes);
  ShowStatusMessage(MainMapView->StatusMessage);
}

// A row pairs a button with its action, what happens afterwards, and the test that the button
// depends on. Starting needs a route; ending and stepping need navigation under way.
constexpr MenuButton kButtons[] = {
    {kSetupRoute, RunRouteMenu},
    {kDashboard, [] { RunDashboardDialog(Dashboard::kNavigation); }},
    {kFirstPoint, NavigateToFirstPoint, AfterAction::kFollowScreen, CanStart},
    {kEnd, EndNavigation, AfterAction::kStay, IsNavigating},
    {kPreviousPoint, GoToPreviousPoint, AfterAction::kReturnToMap, IsNavigating},
    {kNextPoint, GoToNextPoint, AfterAction::kReturnToMap, IsNavigating},
};

class NavigationMenuDialogProc final : public MenuScreen {
 public:
  NavigationMenuDialogProc() : MenuScreen(kButtons) {}
};

}  // namespace

void RunNavigationMenu() { RunDialog(kPortrait, NavigationMenuDialogProc{}); }

}  // namespace wexa
