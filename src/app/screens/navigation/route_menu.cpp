/*
 * Offers what can be done with the route as a whole: open its steps, load, save, import, export,
 * delete or reverse it, or start a simple one to a single point. The buttons come from a table,
 * except the simple route, which leaves the menu only if it succeeds. Loading and saving pass the
 * file name through PathBuffer.
 */
#include "app/screens/navigation/route_menu.h"

#include "app/screens/exchange/data_choosers.h"
#include "app/screens/exchange/export_dialogs.h"
#include "app/screens/exchange/import_dialogs.h"
#include "app/screens/framework/menu_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/framework/wait_for_fix.h"
#include "app/screens/navigation/route_steps.h"
#include "app/screens/points/points_list.h"
#include "app/storage/path_buffer.h"
#include "app/storage/route_file.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/route_menu.h"

namespace wexa {
namespace {

using namespace route_menu;

bool HasRoute() { return !MainMapView->Navigation.Route.IsEmpty(); }
bool HasTwoSteps() { return MainMapView->Navigation.Route.Count() >= 2; }

// Points that were made for the route may go with it.
void EmptyRoute() {
  MainMapView->ClearRoute();
  StateFlags.Set(PointsModified);
  StateFlags.Set(RouteModified);
}

bool StartSimpleRoute() {
  // An empty route is replaced without a question. Declining leaves route and navigation as they
  // are.
  if (HasRoute() &&
      !Confirm(L"You're going to lose your current route, do you want to continue?")) {
    return false;
  }
  // Navigation stops before its route is emptied. From here on the old route is gone, even if the
  // user then picks no destination.
  MainMapView->StopNavigation(WithSound::kYes);
  EmptyRoute();
  Point* const destination = ChoosePoint();
  // The order matters: without a destination nobody is asked about a fix, and without consent to
  // wait the point is not added. AddToRoute gives the index of the new step, which is where
  // navigation starts.
  return destination && ConfirmWaitForFix() &&
         StartNavigation(MainMapView->AddToRoute(destination));
}

void LoadRoute() {
  if (!ChooseRouteFile()) return;
  // The points that were made for the old route may go with it.
  if (HasRoute()) StateFlags.Set(PointsModified);
  // Anything short of a whole read shows the error, also when part of the file was read.
  if (LoadRouteFile(PathBuffer) != ReadOutcome::kWhole) ShowError(kUnableToOpenFile);
}

void SaveRoute() {
  if (ChooseRouteSaveFile()) SaveRouteFile(PathBuffer);
}

void DeleteRoute() {
  if (Confirm(L"Delete current route?")) EmptyRoute();
}

void InvertRoute() {
  if (!Confirm(L"Invert current route?")) return;
  MainMapView->ReverseRoute();
  StateFlags.Set(RouteModified);
  StateFlags.Set(ReturnToMap);
}

// HasRoute and HasTwoSteps tie buttons to the length of the route: one step is enough to save it,
// while reversing needs two.
constexpr MenuButton kButtons[] = {
    {kSteps, RunRouteSteps},
    {kLoad, LoadRoute, AfterAction::kStay},
    {kSave, SaveRoute, AfterAction::kStay, HasRoute},
    {kImport, RunImportRouteDialog, AfterAction::kStay},
    {kExport, RunExportRouteDialog, AfterAction::kFollowScreen, HasRoute},
    {kDelete, DeleteRoute, AfterAction::kStay, HasRoute},
    {kInvert, InvertRoute, AfterAction::kStay, HasTwoSteps},
};

class RouteMenuDialogProc final : public MenuScreen {
 public:
  RouteMenuDialogProc() : MenuScreen(kButtons) {}

 private:
  void OnCommand(int id) override {
    // Caught before the base class, whose table has no row for this button.
    if (id != kSimpleRoute) return MenuScreen::OnCommand(id);
    if (StartSimpleRoute()) EndOnMap();
  }
};

}  // namespace

void RunRouteMenu() { RunDialog(kPortrait, RouteMenuDialogProc{}); }

}  // namespace wexa
