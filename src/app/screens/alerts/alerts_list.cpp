/*
 * Lists the alerts in a tree and adds, edits or deletes them. The dialog refers to the map view's
 * own list, so the commands act on the live alerts by index and then refill the tree with the
 * entry to select. ListChanged carries the state between them: OnInit clears it, the add, update
 * and delete methods set it, and OnOk uses it to choose between going to the map and merely ending
 * the dialog.
 */
#include "app/screens/alerts/alerts_list.h"

#include "app/screens/alerts/alert_editor.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/points/points_modified.h"
#include "core/drawing/images.h"
#include "core/globals/screen_factor.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/alerts_list.h"

namespace wexa {
namespace {

using namespace alerts_list;

constexpr EnableRule kRules[] = {{EnableRule::kItem, kDelete}, {EnableRule::kItem, kUpdate}};

ImageList AlertTreeImages() {
  return BuildImageList(
      14 * ScreenFactor,
      {"pictures/tree_alert_silent.png", "pictures/tree_alert.png", "pictures/tree_alert_group.png",
       "pictures/tree_alert_silent_off.png", "pictures/tree_alert_off.png"});
}

class AlertsListDialogProc final : public DialogScreen {
  void OnInit() override {
    ActOnEntriesWith(kTree, kUpdate);
    Tree(kTree).SetImages(AlertTreeImages());
    StateFlags.Clear(ListChanged);
    list_.SelectedEntry = NoValue;
    RefreshAlertsTree(NoValue);
  }

  void OnSize() override {
    // Controls in one inner row stand side by side. In landscape the four buttons are stacked to
    // the right of the tree, otherwise they share one line.
    const std::vector<LayoutRow> column = {{{kNew}}, {{kDelete}}, {{kUpdate}}, {{kOk}}};
    const std::vector<LayoutRow> row = {{{kOk}, {kNew}, {kDelete}, {kUpdate}}};
    const bool landscape = IsLandscapeScreen();
    ArrangeDialogControls(
        *this, {.main = kTree, .rows = landscape ? column : row, .rows_at_right = landscape});
  }

  bool OnEvent(const DialogEvent& event) override {
    return list_.OnNotify(*this, event, kTree, kRules);
  }

  void OnCommand(int id) override {
    const std::optional<int> selected = list_.SelectedItemIndex();
    if (id == kNew) AddAlert();
    if (id == kUpdate && selected) UpdateAlert(*selected);
    if (id == kDelete && selected) DeleteAlert(*selected);
  }

  void OnOk() override { StateFlags.Has(ListChanged) ? EndOnMap() : End(kOk); }

  void RefreshAlertsTree(int to_select) {
    list_.CurrentItem = to_select;
    list_.FillTree(*this, kTree, /*sort_by_text=*/true);
  }

  void AddAlert() {
    StateFlags.Set(ListChanged);
    Alert alert;
    // On cancel the local alert is simply dropped, and the list has not been touched.
    if (!EditNewAlert(alert)) return;
    MainMapView->AddOrUpdateAlert(alert);
    // Its place in the list is not known here, but the editor accepts only a unique name, so the
    // name finds it.
    RefreshAlertsTree(list_.IndexOfName(alert.Name));
  }

  void UpdateAlert(int index) {
    StateFlags.Set(ListChanged);
    // The alert is changed in place, so the same index can be selected again.
    if (EditAlert(*list_[index])) RefreshAlertsTree(index);
  }

  void DeleteAlert(int index) {
    StateFlags.Set(ListChanged);
    if (!Confirm(L"Delete this alert?")) return;
    MainMapView->DeleteAlert(index);
    StateFlags.Set(ConfigModified);
    // The points file would attach its points to the next alert of that name.
    MarkPointsModified();
    // The index no longer stands for the deleted alert, so nothing is selected.
    RefreshAlertsTree(NoValue);
  }

  GroupedItemList<Alert>& list_ = MainMapView->Alerts.AlertsList;
};

}  // namespace

void RunAlertsListDialog() { RunDialog(kPortrait, AlertsListDialogProc{}); }

}  // namespace wexa
