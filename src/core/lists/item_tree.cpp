/*
 * Shows a grouped list in a tree control and tracks the selected entry. FillTree regroups the
 * items and inserts groups before items, since a group's entry is the parent of its items; a group
 * not yet opened is filled when OnExpanding hears of it. Each entry carries a number: an item's
 * index in the display array, or the complement of a group's index, so group 0 is -1. While
 * ListFilling is set OnNotify ignores events, and FinishFilling ends that state with one selection
 * event.
 */
#include "core/lists/item_tree.h"

#include "core/device/tree_keys.h"
#include "platform/ui/dialog.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

constexpr TreeEntry kNoEntry = TreeEntry::kNone;
constexpr std::uint32_t kFirstMarkingMode = 0x1000000;

int ImageOf(const ListItem& item, int index, std::uint32_t mode) {
  // From kFirstMarkingMode on, the mode packs three values: the low 24 bits name the marked item,
  // the top four bits its image, and the four below them the image of the others. With 0x21000005
  // item 5 gets image 2 and the rest image 1.
  if (mode < kFirstMarkingMode) return item.GetImageIndex(mode);
  const bool marked = static_cast<std::uint32_t>(index) == mode % kFirstMarkingMode;
  return static_cast<int>(mode >> (marked ? 28 : 24) & 0xF);
}

}  // namespace

void ItemTree::FillTree(const Dialog& dialog, int control_id, bool sort_by_text, int text_mode,
                        std::uint32_t image_mode) {
  const WaitCursor wait;
  TreeWindow = dialog.Tree(control_id);
  SortByText = sort_by_text;
  TextMode = text_mode;
  // Must be set before the grouping, which hands it to the items for the group images.
  ImageMode = image_mode;

  AssignGroups();
  if (CurrentItem >= 0 && CurrentItem < CountIn(kDisplayArray)) {
    // Done between grouping and inserting: the item's GroupIndex is known only now, and in an
    // unfilled group the item would get no entry to select.
    if (ItemGroup* group = GroupOf(ItemIn(kDisplayArray, CurrentItem))) group->MarkExpanded();
  }

  ClearTree();
  const TreeEntry selected_group = InsertGroups();
  const TreeEntry current_item = InsertAllItems();
  for (const ItemGroup* group : Groups) {
    // Expanded only after the items are in, when the groups have children to show. A group without
    // items has no entry.
    if (group->ItemCount > 0 && group->GroupFlags.Has(GroupExpanded)) {
      TreeWindow.Expand(group->TreeItem);
    }
  }
  FinishFilling(dialog, current_item != kNoEntry ? current_item : selected_group);
}

void ItemTree::InsertItems(const Dialog& dialog, int group_index) {
  const ItemGroup* group = Groups.At(group_index);
  // A group without items has no entry, and the tree may not hold the one remembered here.
  if (!group || !TreeWindow.Contains(group->TreeItem)) return;
  const WaitCursor wait;
  ListFlags.Set(ListFilling);
  const TreeEntry to_select = RefillGroup(group_index);
  if (group->GroupFlags.Has(GroupExpanded)) TreeWindow.Expand(group->TreeItem);
  FinishFilling(dialog, to_select);
}

void ItemTree::RefreshTexts(const Dialog& dialog) {
  const WaitCursor wait;
  // The group entries refreshed next read these images.
  RecomputeGroupImages();
  RefreshEntriesBelow(kNoEntry);
  AnnounceSelection(dialog);
}

void ItemTree::ClearTree() {
  // Stays set on return. Until FinishFilling clears it, OnNotify ignores the tree.
  ListFlags.Set(ListFilling);
  TreeWindow.Clear();
}

bool ItemTree::OnNotify(const Dialog& dialog, const DialogEvent& event, int tree_id,
                        std::span<const EnableRule> rules) {
  if (ListFlags.Has(ListFilling) || event.id != tree_id) return false;
  switch (event.kind) {
    case DialogEvent::kTreeSelected: OnSelected(dialog, event.entry, rules); return true;
    case DialogEvent::kTreeExpanding: return OnExpanding(dialog, event);
    default: return HandleTreeKeys(dialog, tree_id, event);
  }
}

std::optional<int> ItemTree::SelectedItemIndex() const {
  if (SelectedEntry < 0 || SelectedEntry >= CountIn(kDisplayArray)) return std::nullopt;
  return SelectedEntry;
}

std::optional<int> ItemTree::SelectedGroupIndex() const {
  // An item's entry fails too: ~3 is -4, which is no index.
  if (!Groups.HasIndex(~SelectedEntry)) return std::nullopt;
  return ~SelectedEntry;
}

TreeItem ItemTree::MakeTreeItem(int entry) const {
  // The entry must name an existing item or group, as neither branch checks it.
  if (entry < 0) return {Groups[~entry]->Name, Groups[~entry]->GetGroupImage(), entry};
  const ListItem& item = ItemIn(kDisplayArray, entry);
  return {item.GetDisplayText(TextMode), ImageOf(item, entry, ImageMode), entry};
}

// Returns the entry of the selected group.
TreeEntry ItemTree::InsertGroups() {
  for (int index = 0; index < Groups.Count(); ++index) {
    ItemGroup& group = *Groups[index];
    // An empty group loses the entry it had from an earlier fill.
    group.TreeItem = group.ItemCount > 0
                         ? TreeWindow.Insert(kNoEntry, MakeTreeItem(~index), TreePlace::kSorted)
                         : kNoEntry;
  }
  const std::optional<int> selected = SelectedGroupIndex();
  return selected ? Groups[*selected]->TreeItem : kNoEntry;
}

// Returns the entry of the current item.
TreeEntry ItemTree::InsertAllItems() {
  TreeEntry current = kNoEntry;
  for (int index = 0; index < CountIn(kDisplayArray); ++index) {
    const TreeEntry entry = InsertItem(index, GroupOf(ItemIn(kDisplayArray, index)));
    if (index == CurrentItem) current = entry;
  }
  return current;
}

// Returns the entry of the current item when it is in the group, else the group's own.
TreeEntry ItemTree::RefillGroup(int group_index) {
  ItemGroup& group = *Groups[group_index];
  TreeWindow.DeleteChildren(group.TreeItem);
  // The placeholder went with the children. If the group is still unfilled, InsertItem puts a new
  // one in and returns no entry, so the group itself is selected.
  group.GroupFlags.Clear(GroupHasPlaceholder);
  TreeEntry to_select = group.TreeItem;
  for (int index = 0; index < CountIn(kDisplayArray); ++index) {
    if (ItemIn(kDisplayArray, index).GroupIndex != group_index) continue;
    const TreeEntry entry = InsertItem(index, &group);
    if (index == CurrentItem && entry != kNoEntry) to_select = entry;
  }
  return to_select;
}

// A group that has not been opened yet gets one placeholder instead, so that it can be opened.
TreeEntry ItemTree::InsertItem(int index, ItemGroup* group) {
  if (group && group->GroupFlags.Has(GroupUnfilled)) {
    // Without this flag a group of fifty items would get fifty placeholders.
    if (!group->GroupFlags.Has(GroupHasPlaceholder)) {
      TreeWindow.Insert(group->TreeItem, {L"*", 0, NoValue});
      group->GroupFlags.Set(GroupHasPlaceholder);
    }
    return kNoEntry;
  }
  // SortByText governs only items outside a group; a group follows its own flag.
  const bool sorted = group ? !group->GroupFlags.Has(GroupKeepsOrder) : SortByText;
  return TreeWindow.Insert(group ? group->TreeItem : kNoEntry, MakeTreeItem(index),
                           sorted ? TreePlace::kSorted : TreePlace::kLast);
}

void ItemTree::RefreshEntriesBelow(TreeEntry parent) const {
  for (const TreeEntry entry : TreeWindow.Children(parent)) {
    // Passes over placeholders, and items that have left the list since the fill.
    const int data = TreeWindow.Item(entry).data;
    // Group entries are negative, so they pass this test and are refreshed as well.
    if (data < CountIn(kDisplayArray)) TreeWindow.SetItem(entry, MakeTreeItem(data));
    if (data < 0) RefreshEntriesBelow(entry);
  }
}

void ItemTree::FinishFilling(const Dialog& dialog, TreeEntry to_select) {
  TreeWindow.Select(to_select);
  // Cleared after Select, whose own event is to be ignored, and before the announcement, which
  // OnNotify would otherwise drop.
  ListFlags.Clear(ListFilling);
  AnnounceSelection(dialog);
}

void ItemTree::AnnounceSelection(const Dialog& dialog) const {
  // Sent even when the selection is the same as before, because its number or the state of the
  // buttons may have changed.
  dialog.Send(
      {.kind = DialogEvent::kTreeSelected, .id = TreeWindow.Id(), .entry = TreeWindow.Selection()});
}

void ItemTree::OnSelected(const Dialog& dialog, TreeEntry entry,
                          std::span<const EnableRule> rules) {
  SelectedEntry = TreeWindow.Contains(entry) ? TreeWindow.Item(entry).data : NoValue;
  for (const EnableRule& rule : rules) dialog.Item(rule.control_id).Enable(Holds(rule.condition));
}

bool ItemTree::OnExpanding(const Dialog& dialog, const DialogEvent& event) {
  const int data = TreeWindow.Item(event.entry).data;
  // For an item ~data is negative, so there is no group and the event is left unhandled.
  ItemGroup* group = Groups.At(~data);
  if (!group) return false;

  ListFlags.Set(ListFilling);
  // Closing is recorded too: the next grouping turns a closed group back into an unfilled one.
  group->GroupFlags.Set(GroupExpanded, event.expand);
  // The group becomes the selection, so that the buttons act on what is highlighted.
  TreeEntry to_select = event.entry;
  if (event.expand && group->GroupFlags.Has(GroupUnfilled)) {
    const WaitCursor wait;
    // Has to precede RefillGroup, which would otherwise insert a placeholder in place of the
    // items.
    group->MarkExpanded();
    to_select = RefillGroup(~data);
  }
  FinishFilling(dialog, to_select);
  return true;
}

bool ItemTree::Holds(EnableRule::Condition condition) const {
  if (SelectedEntry == NoValue) return false;
  switch (condition) {
    case EnableRule::kAnyEntry: return true;
    case EnableRule::kNotFirst: return SelectedEntry != 0;
    // With five items, indexes 0 to 3 pass; 4 and every group fail.
    case EnableRule::kNotLast: return SelectedEntry >= 0 && SelectedEntry + 1 < CountIn(kMainArray);
    case EnableRule::kItem: return SelectedEntry >= 0;
  }
  return false;
}

}  // namespace wexa
