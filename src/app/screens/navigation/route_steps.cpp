/*
 * Lists the steps of the route in their order and lets the user add, remove, move and navigate to
 * them. The dialog shows the view's own route but changes it through methods of the view, and
 * fills the tree again after each change. CurrentItem is set before filling. StartNavigation is
 * shared with the other navigation menus, so the question about the fix and the banner are the
 * same from wherever it starts.
 */
#include "app/screens/navigation/route_steps.h"

#include "app/main_window/banner.h"
#include "app/main_window/go_back.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/framework/wait_for_fix.h"
#include "app/screens/points/point_tree_images.h"
#include "app/screens/points/points_list.h"
#include "app/screens/points/points_modified.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/route_steps.h"

namespace wexa {
namespace {

using namespace route_steps;

// The first step cannot go up nor the last one down, which keeps MoveStep within the route.
constexpr EnableRule kRules[] = {
    {EnableRule::kAnyEntry, kNavigateTo},
    {EnableRule::kAnyEntry, kRemove},
    {EnableRule::kNotFirst, kMoveUp},
    {EnableRule::kNotLast, kMoveDown},
};

class RouteStepsDialogProc final : public DialogScreen {
  void OnInit() override {
    ActOnEntriesWith(kTree, kNavigateTo);
    Tree(kTree).SetImages(PointTreeImages());
    // The list opens on the step that is being navigated to.
    route_.CurrentItem = view_.Navigation.RouteTargetIndex;
    FillRouteTree();
  }

  void OnSize() override {
    const std::vector<LayoutRow> column = {
        {{kMoveDown}, {kMoveUp}}, {{kAdd}}, {{kDisplay}}, {{kRemove}}, {{kNavigateTo}}, {{kOk}}};
    const std::vector<LayoutRow> rows = {{{kNavigateTo, 2}, {kAdd}, {kMoveUp}},
                                         {{kOk}, {kRemove}, {kDisplay}, {kMoveDown}}};
    const bool landscape = IsLandscapeScreen();
    ArrangeDialogControls(
        *this, {.main = kTree, .rows = landscape ? column : rows, .rows_at_right = landscape});
  }

  bool OnEvent(const DialogEvent& event) override {
    return route_.OnNotify(*this, event, kTree, kRules);
  }

  void OnCommand(int id) override {
    // Adding and displaying come first because they need no selected step; adding must work on an
    // empty route too.
    if (id == kAdd) return AddStep();
    if (id == kDisplay) return DisplayRoute();
    const std::optional<int> step = route_.SelectedItemIndex();
    if (!step) return;
    // If the user won't wait for a fix, the list stays open.
    if (id == kNavigateTo && StartNavigation(*step)) EndOnMap();
    if (id == kRemove) RemoveStep(*step);
    if (id == kMoveUp || id == kMoveDown) MoveStep(*step, id == kMoveUp);
  }

  void FillRouteTree() {
    // The texts with a group follow the plain ones in the same order of coordinate formats, so
    // adding the offset picks the one for the current format.
    const int text_mode = static_cast<int>(view_.GetCoordinateFormat()) + kTextWithGroup;
    // Sorting by text would lose the order of the route, which is the point of this list. Just the
    // target step gets its own picture.
    route_.FillTree(*this, kTree, /*sort_by_text=*/false, text_mode,
                    MarkOneItem(view_.Navigation.RouteTargetIndex, kTargetImage, kPointImage));
  }

  void AddStep() {
    if (Point* point = ChoosePoint()) {
      // The new step becomes the current one when the tree is filled below.
      route_.CurrentItem = view_.AddToRoute(point);
      StateFlags.Set(RouteModified);
    }
    // Even without a choice, points of the route may have been renamed or deleted.
    FillRouteTree();
  }

  void RemoveStep(int step) {
    if (!Confirm(L"Remove this point?")) return;
    MarkPointsModified();
    view_.RemoveRouteEntry(step);
    // The index no longer names the removed step: after removing 2, the former 3 has become 2.
    route_.CurrentItem = NoValue;
    FillRouteTree();
  }

  void MoveStep(int step, bool up) {
    up ? view_.MoveRouteEntryUp(step) : view_.MoveRouteEntryDown(step);
    StateFlags.Set(RouteModified);
    FillRouteTree();
  }

  void DisplayRoute() {
    view_.ZoomToFit(FitMode::kWholeRoute);
    // Lets the user come back from the map to this same list.
    GoBackDialog = RunRouteSteps;
    ShowHintOnce(StateFlags, RouteHintShown, L"Clic on screen to go back\nto route window");
    EndOnMap();
  }

  MapView& view_ = *MainMapView;
  // The list borrows its points: they belong to someone else, and one taken off the route is not
  // freed by the list.
  GroupedItemList<Point, Ownership::kBorrowed>& route_ = view_.Navigation.Route;
};

}  // namespace

void RunRouteSteps() { RunDialog(kPortrait, RouteStepsDialogProc{}); }

bool StartNavigation(int step) {
  // Asked first, so that a refusal leaves the running navigation as it is.
  if (!ConfirmWaitForFix()) return false;
  MainMapView->NavigateTo(step);
  ShowStatusMessage(MainMapView->StatusMessage);
  return true;
}

}  // namespace wexa
