#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/flags.h"
#include "core/lists/item_array.h"
#include "core/lists/item_group.h"
#include "platform/ui/tree_view.h"

namespace wexa {

class Dialog;

enum ListFlag : std::uint32_t {
  ListFilling = 0x1,  // the tree's events are ignored
  ListUngrouped = 0x2,
  ListGroupsStartExpanded = 0x4,
};

// A control that is enabled only while the tree's selection meets a condition.
struct EnableRule {
  enum Condition {
    kAnyEntry = 1,
    kNotFirst = 2,
    kNotLast = 3,
    kItem = 5,  // an item, not a group
  };

  Condition condition;
  int control_id;
};

// The image mode that gives one item `image` and every other item `other_image`.
constexpr std::uint32_t MarkOneItem(int index, std::uint32_t image, std::uint32_t other_image) {
  return image << 28 | other_image << 24 | (static_cast<std::uint32_t>(index) & 0xFFFFFF);
}

// The half of a GroupedItemList that does not depend on the items' type: the groups, and the tree
// control that shows them. A group's items enter the tree when it is first opened. UI thread only.
class ItemTree {
 public:
  enum Source { kDisplayArray, kMainArray };

  // Puts every item in the group of its name, counts the groups and sets their images.
  void AssignGroups(Source source = kDisplayArray);
  // Takes every item out of its group. Open groups stay open.
  void ResetGroups();
  void RecomputeGroupImages();
  // The index of the group of exactly that name, which counts one more item.
  int FindOrCreateGroup(std::wstring_view name);

  // Rebuilds the tree and selects CurrentItem, or else the group that was selected. Like the next
  // two, it ends by sending the dialog a kTreeSelected, so that its buttons follow.
  void FillTree(const Dialog& dialog, int control_id, bool sort_by_text, int text_mode = 0,
                std::uint32_t image_mode = 0);
  // Inserts the items of one group again, in the group's present order.
  void InsertItems(const Dialog& dialog, int group_index);
  // Rewrites the text and the image of every entry in place.
  void RefreshTexts(const Dialog& dialog);
  // Empties the tree and ignores its events until the next FillTree.
  void ClearTree();

  // The dialog passes every event here; true when it was the tree's and has been handled. A change
  // of selection sets SelectedEntry and applies the rules.
  bool OnNotify(const Dialog& dialog, const DialogEvent& event, int tree_id,
                std::span<const EnableRule> rules = {});

  // What SelectedEntry stands for.
  std::optional<int> SelectedItemIndex() const;
  std::optional<int> SelectedGroupIndex() const;

  Flags<ListFlag> ListFlags;
  ItemArray<ItemGroup> Groups;  // by the items' GroupIndex; a group is never taken out
  TreeView TreeWindow;
  bool SortByText = false;  // for the ungrouped items
  std::uint32_t ImageMode = 0;
  int TextMode = 0;
  int CurrentItem = NoValue;    // the display index of the item to select at the next fill
  int SelectedEntry = NoValue;  // a display index, or the complement of a group index

 protected:
  ItemTree() = default;
  ~ItemTree() = default;

 private:
  virtual int CountIn(Source source) const = 0;
  virtual ListItem& ItemIn(Source source, int index) const = 0;

  ItemGroup* GroupOf(const ListItem& item) const;
  TreeItem MakeTreeItem(int entry) const;
  TreeEntry InsertGroups();
  TreeEntry InsertAllItems();
  TreeEntry InsertItem(int index, ItemGroup* group);
  TreeEntry RefillGroup(int group_index);
  void RefreshEntriesBelow(TreeEntry parent) const;
  void FinishFilling(const Dialog& dialog, TreeEntry to_select);
  void AnnounceSelection(const Dialog& dialog) const;
  void OnSelected(const Dialog& dialog, TreeEntry entry, std::span<const EnableRule> rules);
  bool OnExpanding(const Dialog& dialog, const DialogEvent& event);
  bool Holds(EnableRule::Condition condition) const;

  std::map<std::wstring, int, std::less<>> group_indexes_;
};

}  // namespace wexa
