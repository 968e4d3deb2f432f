#include "app/screens/points/points_list.h"

#include "app/main_window/banner.h"
#include "app/main_window/go_back.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/points/group_update.h"
#include "app/screens/points/point_editor.h"
#include "app/screens/points/point_tree_images.h"
#include "app/screens/points/points_modified.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "platform/system/sound.h"
#include "resources/dialogs/points_list.h"

namespace wexa {
namespace {

using namespace points_list;

// A panned view has the list open on a point that lies this close to its centre.
constexpr float kCentrePixels = 5;

constexpr EnableRule kRules[] = {{EnableRule::kAnyEntry, kDelete},
                                 {EnableRule::kAnyEntry, kUpdate}};

class PointsListDialogProc final : public DialogScreen {
 public:
  Point* chosen = nullptr;

 private:
  void OnInit() override {
    ActOnEntriesWith(kTree, kShow);
    Tree(kTree).SetImages(PointTreeImages());
    if (StateFlags.Has(SelectionMode)) {
      Item(kOk).SetText(kCancelCaption);
      Item(kShow).SetText(L"Ok");
    }
    list_.SelectedEntry = NoValue;
    RefreshPointsTree(PointAtCentre());
  }

  void OnSize() override {
    const LayoutRow show_or_order = {{kShow}, {kOrder, 0}};
    const std::vector<LayoutRow> column = {
        show_or_order, {{kNew}}, {{kDelete}}, {{kUpdate}}, {{kOk}}};
    const std::vector<LayoutRow> row = {
        {{kOk, 7}, {kShow, 7}, {kOrder, 0}, {kNew, 7}, {kDelete, 7}, {kUpdate, 6}}};
    const bool landscape = IsLandscapeScreen();
    ArrangeDialogControls(
        *this, {.main = kTree, .rows = landscape ? column : row, .rows_at_right = landscape});
  }

  bool OnEvent(const DialogEvent& event) override {
    if (!list_.OnNotify(*this, event, kTree, kRules)) return false;
    if (event.kind == DialogEvent::kTreeSelected) FollowSelection();
    return true;
  }

  void OnCommand(int id) override {
    switch (id) {
      case kShow: return ShowOrChoose();
      case kOrder: return ToggleOrder();
      case kNew: return AddPoint();
      case kDelete: return DeleteSelection();
      case kUpdate: return UpdateSelection();
    }
  }

  Point* PointAtCentre() const {
    if (!view_.ViewState.Has(ViewPanning) && !view_.ViewState.Has(ViewReplay)) return nullptr;
    const float radius_km = kCentrePixels * kKmPerHalfTurnF / view_.Transform.CurrentScale;
    return view_.NearestPoint(view_.Transform.ViewCentre, radius_km);
  }

  ItemGroup* SelectedGroup() const {
    return list_.Groups.At(list_.SelectedGroupIndex().value_or(kNoGroup));
  }

  void RefreshPointsTree(const Point* to_select) {
    view_.SortPointsByDistance();
    list_.CurrentItem = list_.IndexOfIn(to_select, list_.DisplayArray());
    list_.FillTree(*this, kTree, /*sort_by_text=*/true);
  }

  void FollowSelection() {
    list_.CurrentItem = list_.SelectedEntry;
    const Point* point = list_.SelectedItem();
    const ItemGroup* group = SelectedGroup();
    Item(kShow).Show(point != nullptr);
    Item(kOrder).Show(group != nullptr);
    if (group) Item(kOrder).SetText(group->GroupFlags.Has(GroupKeepsOrder) ? L"Dist." : L"Alpha");
    if (point && OptionFlags.Has(PlayVoiceMemo)) PlaySoundFile(point->GetVoiceFileName());
  }

  void ShowOrChoose() {
    chosen = list_.SelectedItem();
    if (!chosen) return;
    if (!StateFlags.Has(SelectionMode)) {
      view_.SetCentre(PositionOf(*chosen));
      view_.StartManualPan();
      GoBackDialog = RunPointsListDialog;
      ShowHintOnce(StateFlags, PointsHintShown,
                   L"Click on screen to go back\n to the screen of points");
    }
    EndOnMap();
  }

  void ToggleOrder() {
    ItemGroup* group = SelectedGroup();
    if (!group) return;
    group->GroupFlags.Toggle(GroupKeepsOrder);
    if (group->GroupFlags.Has(GroupUnfilled)) return FollowSelection();
    list_.InsertItems(*this, *list_.SelectedGroupIndex());
  }

  void AddPoint() {
    Point draft;
    draft.SetNameToTimestamp();
    StateFlags.Clear(QuickVoicePoint);
    const Point* added = EditNewPoint(draft);
    RefreshPointsTree(added ? added : list_.SelectedItem());
  }

  void DeleteSelection() {
    if (!Confirm(L"Delete this point/group?")) return;
    StateFlags.Set(ReturnToMap);
    MarkPointsModified();
    if (Point* point = list_.SelectedItem()) {
      view_.DeletePoint(*point);
    } else if (const std::optional<int> group = list_.SelectedGroupIndex()) {
      view_.DeleteGroupPoints(*group);
    }
    RefreshPointsTree(nullptr);
  }

  void UpdateSelection() {
    if (const std::optional<int> group = list_.SelectedGroupIndex()) UpdatePointGroup(*group);
    Point* point = list_.SelectedItem();
    RefreshPointsTree(point && EditListedPoint(*point) ? point : nullptr);
  }

  MapView& view_ = *MainMapView;
  GroupedItemList<Point>& list_ = view_.Points.PointsList;
};

Point* RunList() {
  PointsListDialogProc screen;
  RunDialog(kPortrait, screen);
  MainMapView->Points.PointsList.ClearTree();
  return screen.chosen;
}

}  // namespace

void RunPointsListDialog() { RunList(); }

Point* ChoosePoint() {
  StateFlags.Set(SelectionMode);
  Point* const chosen = RunList();
  StateFlags.Clear(SelectionMode);
  return chosen;
}

}  // namespace wexa
