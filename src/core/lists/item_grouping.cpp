/*
 * Sorts the items of a list into groups by their group names. Each grouping first resets all items
 * and groups, then finds or creates a group for every named item and counts it there. Groups left
 * without items are kept with a count of zero, so group indexes and open states carry over.
 */
#include <memory>

#include "core/lists/item_tree.h"
#include "core/text/strings.h"

namespace wexa {

void ItemTree::ResetGroups() {
  for (int index = 0; index < CountIn(kMainArray); ++index) {
    ItemIn(kMainArray, index).GroupIndex = kNoGroup;
  }
  for (ItemGroup* group : Groups) {
    // Read first, because the assignment below wipes all flags and the image in the high half.
    const bool keeps_order = group->GroupFlags.Has(GroupKeepsOrder);
    group->GroupFlags = group->GroupFlags.Has(GroupExpanded) ? GroupExpanded : GroupUnfilled;
    group->GroupFlags.Set(GroupKeepsOrder, keeps_order);
    group->ItemCount = 0;
  }
}

void ItemTree::AssignGroups(Source source) {
  ResetGroups();
  if (ListFlags.Has(ListUngrouped)) return;
  for (int index = 0; index < CountIn(source); ++index) {
    ListItem& item = ItemIn(source, index);
    // Such an item keeps kNoGroup and stands at the top level of the tree.
    if (item.GroupName.empty()) continue;
    item.GroupIndex = FindOrCreateGroup(item.GroupName);
    item.UpdateGroupImage(ImageMode, *Groups[item.GroupIndex]);
  }
}

void ItemTree::RecomputeGroupImages() {
  for (ItemGroup* group : Groups) group->SetGroupImage(0);
  for (int index = 0; index < CountIn(kDisplayArray); ++index) {
    const ListItem& item = ItemIn(kDisplayArray, index);
    if (ItemGroup* group = GroupOf(item)) item.UpdateGroupImage(ImageMode, *group);
  }
}

int ItemTree::FindOrCreateGroup(std::wstring_view name) {
  auto known = group_indexes_.find(name);
  if (known == group_indexes_.end()) {
    auto group = std::make_unique<ItemGroup>();
    group->Name = CopyWide(name, kNameSize);
    group->GroupFlags = ListFlags.Has(ListGroupsStartExpanded) ? GroupExpanded : GroupUnfilled;
    // The map holds positions in Groups, so it is valid only while Groups keeps its order.
    known = group_indexes_.emplace(name, Groups.Add(std::move(group))).first;
  }
  ++Groups[known->second]->ItemCount;
  return known->second;
}

ItemGroup* ItemTree::GroupOf(const ListItem& item) const { return Groups.At(item.GroupIndex); }

}  // namespace wexa
