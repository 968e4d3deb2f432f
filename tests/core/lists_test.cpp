/*
 * Checks a grouped list of points as an owning list, as a borrowing one and as a tree in a dialog.
 * The fixture adds four points, each with a voice memo on a temporary device, and Show opens the
 * dialog, where the list fills the tree and answers its events. The tests then press keys and pick
 * entries through the driver, and run direct changes to the open list inside ui.Call.
 */
#include <gmock/gmock.h>

#include "core/data/point.h"
#include "core/device/tree_keys.h"
#include "core/files/deferred_removals.h"
#include "core/lists/grouped_item_list.h"
#include "platform/ui/dialog_template.h"
#include "support/temp_device.h"
#include "support/ui_driver.h"

namespace wexa {
namespace {

using ::testing::ElementsAre;

enum : int { kTree = 10, kUp, kDown, kEdit };

constexpr ControlTemplate kControls[] = {
    {ControlKind::kTree, kTree, L"", 0, 0, 90, 80},
    {ControlKind::kButton, kUp, L"Up", 0, 85, 30, 15},
    {ControlKind::kButton, kDown, L"Down", 30, 85, 30, 15},
    {ControlKind::kButton, kEdit, L"Edit", 60, 85, 30, 15},
};
constexpr DialogTemplate kDialog{1, L"List", 90, 100, kControls};
// Up and Down depend on the place of the selected item, and Edit needs an item, so a selected
// group leaves it disabled.
constexpr EnableRule kRules[] = {
    {EnableRule::kNotFirst, kUp}, {EnableRule::kNotLast, kDown}, {EnableRule::kItem, kEdit}};

class Lists : public ::testing::Test {
 protected:
  Lists() {
    const std::wstring_view items[][2] = {
        {L"Pier", L"Town"}, {L"Mill", L"Town"}, {L"Home", L""}, {L"Top", L"Hills"}};
    for (const auto& [name, group] : items) {
      auto point = std::make_unique<Point>(name, group, 0, 0);
      point->Number = list.Count() + 1;
      // The file name has to be taken before the point is moved into the list. The memos stand in
      // the order of the points, so memos[3] belongs to Top.
      device.Write(memos.emplace_back(point->GetVoiceFileName()), "memo");
      list.Add(std::move(point));
    }
  }

  static std::wstring Names(const std::vector<Point*>& points) {
    std::wstring names;
    for (const Point* point : points) names += point->Name + L" ";
    return names;
  }

  void Show(UiDriver& ui, bool sorted) {
    // Captured by value, because the dialog stays open after Show has returned.
    ui.Start([this, sorted] {
      RunModalDialog(kDialog, [this, sorted](Dialog& dialog, const DialogEvent& event) {
        if (event.kind == DialogEvent::kInit) list.FillTree(dialog, kTree, sorted);
        if (event.kind == DialogEvent::kCommand) OnCommand(dialog, event.id);
        return list.OnNotify(dialog, event, kTree, kRules);
      });
    });
  }

  static void OnCommand(const Dialog& dialog, int id) {
    if (id == kNextCommand) TreeSelectNext(dialog.Tree(kTree));
    if (id == kPreviousCommand) TreeSelectPrevious(dialog.Tree(kTree));
    if (id == kOkCommand) dialog.End(0);
  }

  TempDevice device;
  std::vector<std::wstring> memos;
  std::vector<Point*> near;
  // Deleting a point also takes it out of the lists named here, so near never keeps a pointer to a
  // destroyed point. It is declared before the list and outlives it.
  GroupedItemList<Point> list{{&near}};
};

// The memos go once the save without their points is done, and no sooner.
TEST_F(Lists, OnlyADeletionOnRequestTakesTheVoiceMemoAfterTheSave) {
  near = {list[3], list[2], list[0]};
  list.CurrentItem = 2;
  // NoValue as an index deletes nothing.
  list.DeleteAt(NoValue);
  list.DeleteAt(list.IndexOfName(L"home"));
  list.DeleteAt(list.IndexOfName(L"Home"));
  EXPECT_EQ(list.CurrentItem, NoValue);
  EXPECT_EQ(Names(near), L"Top Pier ");

  list.AssignGroups();
  list.DeleteGroupItems(list[0]->GroupIndex);
  EXPECT_EQ(Names(list.Items()) + Names(near), L"Top Top ");

  // DeleteAll empties the list without marking memos for removal. Pier, Mill and Home were deleted
  // by DeleteAt and DeleteGroupItems, so their files go; Top was left for DeleteAll and keeps its
  // file.
  list.DeleteAll();
  EXPECT_TRUE(list.IsEmpty() && near.empty());
  for (const std::wstring& memo : memos) EXPECT_TRUE(device.Exists(memo));
  RemoveFilesAwaitingSave();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(device.Exists(memos[i]), i == 3) << i;
}

TEST_F(Lists, ABorrowingListReordersWithoutOwning) {
  GroupedItemList<Point, Ownership::kBorrowed> route;
  for (Point* point : list) {
    // The keys are 0, -1, -2 and -3, so sorting reverses the route to Top Home Mill Pier.
    point->SortKey1 = static_cast<float>(-route.Add(point));
  }
  route.SortByFirstKey();
  // Moving the first item up or the last one down changes nothing. Then Top goes below Home and
  // CurrentItem ends up on it, at 1; Mill goes last.
  route.MoveUp(0);
  route.MoveDown(3);
  route.MoveDown(0);
  route.MoveToEnd(list[1]);
  EXPECT_EQ(Names(route.Items()), L"Home Top Pier Mill ");
  EXPECT_EQ(route.CurrentItem, 1);
  // Removing hands back the pointer and destroys nothing; the owning list still has all four
  // points.
  EXPECT_EQ(route.RemoveAt(0), list[2]);
  route.Clear();
  EXPECT_EQ(Names(list.Items()), L"Pier Mill Home Top ");
}

TEST_F(Lists, GroupsOpenOnTheCurrentItemAndFillWhenExpanded) {
  list.CurrentItem = 3;
  UiDriver ui;
  Show(ui, true);
  EXPECT_THAT(ui.TreeLines(kTree), ElementsAre(L"Hills", L"  Top", L"Home", L"Town"));
  EXPECT_EQ(ui.TreeSelection(kTree), L"Top");
  EXPECT_TRUE(ui.IsEnabled(kEdit));

  ui.ToggleTreeEntry(kTree, {L"Town"});
  // Closing the group hides the selected Top, and the selection moves to the group, which disables
  // Edit.
  ui.ToggleTreeEntry(kTree, {L"Hills"});
  EXPECT_THAT(ui.TreeLines(kTree), ElementsAre(L"Hills", L"Home", L"Town", L"  Mill", L"  Pier"));
  EXPECT_FALSE(ui.IsEnabled(kEdit));

  ui.Call([&] {
    const Dialog dialog(list.TreeWindow.Owner());
    // With this flag the group shows its items in list order, Pier before Inn; sorted by name, Inn
    // would come first. InsertItems refills the group, and RefreshTexts brings the new name into
    // the tree.
    list.Groups[0]->GroupFlags.Set(GroupKeepsOrder);
    list.InsertItems(dialog, 0);
    list[1]->SetName(L"Inn");
    list.RefreshTexts(dialog);
  });
  EXPECT_THAT(ui.TreeLines(kTree), ElementsAre(L"Hills", L"Home", L"Town", L"  Pier", L"  Inn"));
  ui.PickTreeEntry(kTree, {L"Town", L"Inn"});
  EXPECT_EQ(ui.Call([&] { return list.SelectedItem(); }), list[1]);
}

TEST_F(Lists, AnUngroupedListKeepsItsOrderAndDrivesTheMoveButtons) {
  list.ListFlags.Set(ListUngrouped);
  UiDriver ui;
  Show(ui, false);
  const auto buttons = [&] { return std::pair(ui.IsEnabled(kUp), ui.IsEnabled(kDown)); };
  EXPECT_THAT(ui.TreeLines(kTree), ElementsAre(L"Pier", L"Mill", L"Home", L"Top"));
  // No item is current, so nothing is selected and neither button is enabled.
  EXPECT_EQ(buttons(), std::pair(false, false));
  ui.PickTreeEntry(kTree, {L"Pier"});
  EXPECT_EQ(buttons(), std::pair(false, true));
  ui.PickTreeEntry(kTree, {L"Top"});
  EXPECT_EQ(buttons(), std::pair(true, false));
}

TEST_F(Lists, ASmartphoneWalksTheTreeWithKeys) {
  device.Configure("[device]\ntype = smartphone\n");
  list.CurrentItem = 3;
  UiDriver ui(ScreenOptions{.smartphone = true});
  Show(ui, true);
  std::wstring visited;
  const auto note = [&] { visited += ui.TreeSelection(kTree) + L" "; };
  // Starts on Top. The second Previous and the last Next find no further entry and stay where they
  // are; closed groups are passed without opening.
  for (const wchar_t* soft_key : {L"Previous", L"Previous", L"Next", L"Next", L"Next", L"Next"}) {
    ui.PressSoftKey(soft_key);
    note();
  }
  // Right opens Town, Down enters it, the first Left returns to the group and the second closes
  // it, so the last Down has nowhere to go. The keys work although the tree does not have the
  // focus.
  for (const Key key : {Key::kRight, Key::kDown, Key::kLeft, Key::kLeft, Key::kDown}) {
    ui.PressKey(key);
    note();
  }
  EXPECT_EQ(visited, L"Hills Hills Top Home Town Town Town Mill Town Town Town ");
  EXPECT_EQ(ui.TreeLines(kTree).back(), L"Town");
  EXPECT_NE(ui.FocusedId(), kTree);
  EXPECT_THAT(ui.SoftKeys(), ElementsAre());
}

}  // namespace
}  // namespace wexa
