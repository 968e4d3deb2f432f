/*
 * Shows the statistics table as a tree, in two dialogs built on one base class.
 * StatisticsTreeScreen builds the tree, renews its texts every second and passes the second button
 * to CanUse and Use of the derived class. StatisticsDialogProc uses an item by showing its place
 * on the map, StatisticsChooser by handing its number to the caller. SelectedStatisticsItem sets
 * the entry selected at the start, and the Expanded marks in the table keep the open branches from
 * one opening to the next.
 */
#include "app/screens/statistics/statistics_screen.h"

#include "app/main_window/banner.h"
#include "app/main_window/go_back.h"
#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "core/drawing/images.h"
#include "core/globals/screen_factor.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "resources/dialogs/statistics.h"

namespace wexa {
namespace {

using namespace statistics;

constexpr int kRefreshMs = 1000;

// In the order of the pictures in StatisticsTreeImages.
enum ItemPicture { kPlacePicture, kValuePicture, kHeadingPicture };

ImageList StatisticsTreeImages() {
  return BuildImageList(11 * ScreenFactor, {"pictures/statistics_place.png",
                                            "pictures/tree_file.png", "pictures/tree_folder.png"});
}

// Null for an item that has no place on the track.
const std::optional<Extreme>* ExtremeOf(const SectionSummary& summary, int item) {
  // There are two ways to have no place: a null pointer for an item of another kind, and an empty
  // optional for an extreme that has not been found.
  switch (item) {
    case kStatMaximumSpeed: return &summary.MaximumSpeed;
    case kStatHighestAltitude: return &summary.HighestAltitude;
    case kStatLowestAltitude: return &summary.LowestAltitude;
    default: return nullptr;
  }
}

// Where the screen opens: a long press finds the item again that was shown on the map.
int SelectedStatisticsItem = 0;

// The tree, which the screen and the chooser share. They differ in their second button.
class StatisticsTreeScreen : public DialogScreen {
 protected:
  // A label that ends in a colon is taken to have a value after it, and any other to be a heading.
  // The chooser relies on this to offer values alone, so the labels of the table must keep to it.
  virtual ItemPicture PictureOf(int item) const {
    return table_.Items[item].Label.ends_with(L':') ? kValuePicture : kHeadingPicture;
  }
  virtual bool CanUse(int item) const = 0;
  // False when the item has nothing to give.
  virtual bool Use(int item) = 0;

  void OnInit() override {
    StateFlags.Set(ReturnToMap);
    Tree(kTree).SetFont(ButtonFont);
    Tree(kTree).SetImages(StatisticsTreeImages());
    // The tree comes before the values: entries are inserted with their number alone, and the
    // refresh writes the texts through `entries_`.
    BuildStatisticsTree();
    RefreshStatisticsValues();
    StartRefresh(kRefreshMs);
  }

  MapView& view_ = *MainMapView;
  StatisticsTable& table_ = view_.Statistics;

 private:
  void OnSize() override {
    ArrangeDialogControls(*this, {.main = kTree, .rows = {{{kOk}, {kDisplay}}}});
  }

  // The data of an entry is its item number. An opened or closed branch is noted in the table,
  // where the next BuildStatisticsTree finds it. The false lets the event go on even after it was
  // used here.
  bool OnEvent(const DialogEvent& event) override {
    if (event.kind == DialogEvent::kTreeSelected) UpdateControls();
    if (event.kind == DialogEvent::kTreeExpanding) {
      table_.Items[Tree(kTree).Item(event.entry).data].Expanded = event.expand;
    }
    return false;
  }

  void UpdateControls() override {
    const std::optional<int> item = SelectedItem();
    Item(kDisplay).Enable(item && CanUse(*item));
  }

  void OnRefresh() override {
    RefreshStatisticsValues();
    UpdateControls();
  }

  // The dialog ends just when Use succeeds; a missing selection and an item with nothing to give
  // share one message.
  void OnCommand(int id) override {
    if (id != kDisplay) return;
    const std::optional<int> item = SelectedItem();
    if (item && Use(*item)) return End(kDisplay);
    ShowError(L"No selection!");
  }

  std::optional<int> SelectedItem() const {
    const TreeView tree = Tree(kTree);
    if (tree.Selection() == TreeEntry::kNone) return std::nullopt;
    return tree.Item(tree.Selection()).data;
  }

  void BuildStatisticsTree() {
    const TreeView tree = Tree(kTree);
    std::vector<TreeEntry> parents = {TreeEntry::kNone};
    for (int item = 0; item < kStatisticsItemCount; ++item) {
      // The list holds the root and then the latest entry of each depth, so cutting it to depth +
      // 1 leaves the parent at the back. An item of depth 0 cuts it to the root; one of depth 1
      // after that finds the depth 0 entry. An item may lie at most one level deeper than the one
      // before it, or its parent would be an empty entry.
      parents.resize(table_.Items[item].Depth() + 1);
      entries_[item] = tree.Insert(parents.back(), {.data = item});
      parents.push_back(entries_[item]);
    }
    // A second pass, so that a branch already has its children when it is expanded.
    for (int item = 0; item < kStatisticsItemCount; ++item) {
      if (table_.Items[item].Expanded) tree.Expand(entries_[item]);
    }
    tree.Select(entries_[SelectedStatisticsItem]);
  }

  // Rewrites the entries in place instead of building the tree again, so the selection and the
  // open branches outlast the refresh. The item number is passed each time, as SetItem takes it
  // with the text and picture.
  void RefreshStatisticsValues() {
    view_.ComputeStatistics();
    for (int item = 0; item < kStatisticsItemCount; ++item) {
      const StatisticsItem& shown = table_.Items[item];
      const std::wstring text = Sprintf(L"%s %s", shown.Title(), shown.Value);
      Tree(kTree).SetItem(entries_[item], {text, PictureOf(item), item});
    }
  }

  std::array<TreeEntry, kStatisticsItemCount> entries_{};
};

class StatisticsDialogProc final : public StatisticsTreeScreen {
 private:
  ItemPicture PictureOf(int item) const override {
    return ExtremeOf(table_.Summary, item) ? kPlacePicture : StatisticsTreeScreen::PictureOf(item);
  }

  // The picture doubles as the test for a place. It does not tell whether the extreme was found,
  // which Use checks.
  bool CanUse(int item) const override {
    return PictureOf(item) == kPlacePicture && !view_.Navigation.IsNavigating();
  }

  bool Use(int item) override {
    SelectedStatisticsItem = item;
    const std::optional<Extreme>* extreme = ExtremeOf(table_.Summary, item);
    if (!extreme || !*extreme) return false;
    // The centre is moved first, because the replay cursor is then placed at it.
    view_.SetCentre((*extreme)->Position);
    view_.StartManualPan();
    view_.SetReplayCursorAtCentre();

    // Runs the dialog directly: RunStatisticsDialog would set the selection back to 0, and the
    // item just shown would be lost.
    GoBackDialog = [] { RunDialog(kPortrait, StatisticsDialogProc{}); };
    ShowHintOnce(StateFlags, StatisticsHintShown,
                 L"Click on screen to go back\n to the screen of statistic");
    return true;
  }
};

class StatisticsChooser final : public StatisticsTreeScreen {
 public:
  // Stays empty when the dialog is left without a choice.
  std::optional<int> Chosen;

 private:
  // The buttons swap their roles here: kOk becomes the cancel button, and kDisplay, which leads to
  // Use, confirms.
  void OnInit() override {
    Item(kOk).SetText(kCancelCaption);
    Item(kDisplay).SetText(L"Ok");
    StatisticsTreeScreen::OnInit();
  }

  // PictureOf is the base version here, so an item with a place on the track can be chosen like
  // other values if its label ends in a colon.
  bool CanUse(int item) const override { return PictureOf(item) == kValuePicture; }

  bool Use(int item) override {
    Chosen = item;
    return true;
  }
};

}  // namespace

void RunStatisticsDialog() {
  SelectedStatisticsItem = 0;
  RunDialog(kPortrait, StatisticsDialogProc{});
}

// Opens on the item that the caller has now, or on the first one if the number names none. The
// chooser is a named object because its result is read after the dialog has closed.
std::optional<int> ChooseStatisticsItem(int item) {
  SelectedStatisticsItem = IsStatisticsItem(item) ? item : 0;
  StatisticsChooser chooser;
  RunDialog(kPortrait, chooser);
  return chooser.Chosen;
}

}  // namespace wexa
