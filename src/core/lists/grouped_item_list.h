#pragma once

#include <initializer_list>
#include <optional>

#include "core/lists/item_array.h"
#include "core/lists/item_tree.h"

namespace wexa {

// An ItemArray that can show itself in a tree, grouped by the items' group names.
//
// The tree shows the display array: the owner's, when it gives one, else the list itself.
// CurrentItem and SelectedEntry index that array; the list's operations index the list.
template <typename Item, Ownership kOwnership = Ownership::kOwned>
class GroupedItemList final : public ItemArray<Item, kOwnership>, public ItemTree {
  using Base = ItemArray<Item, kOwnership>;

 public:
  using typename Base::Array;

  GroupedItemList() = default;
  // The display array, when there is one, is also among the parallel arrays.
  explicit GroupedItemList(std::initializer_list<Array*> parallel_arrays,
                           const Array* display_array = nullptr)
      : Base(parallel_arrays), display_(display_array) {}

  const Array& DisplayArray() const { return display_ ? *display_ : this->Items(); }

  // Null when a group, or nothing, is selected.
  Item* SelectedItem() const {
    const std::optional<int> index = SelectedItemIndex();
    return index ? DisplayArray()[*index] : nullptr;
  }

  // CurrentItem follows the item that moves.
  void MoveUp(int index) { Move(index, index - 1); }
  void MoveDown(int index) { Move(index, index + 1); }

  // Deletes, as DeleteAt does, every item whose GroupIndex this is.
  void DeleteGroupItems(int group_index) requires Base::kOwnsItems {
    this->DeleteIf([group_index](const Item& item) { return item.GroupIndex == group_index; });
  }

 private:
  const Array& ArrayOf(Source source) const {
    return source == kMainArray ? this->Items() : DisplayArray();
  }
  int CountIn(Source source) const override { return static_cast<int>(ArrayOf(source).size()); }
  ListItem& ItemIn(Source source, int index) const override { return *ArrayOf(source)[index]; }

  void OnRemoved(int index) override {
    if (CurrentItem == index) CurrentItem = NoValue;
    if (SelectedEntry == index) SelectedEntry = NoValue;
  }
  void OnEmptied() override { CurrentItem = SelectedEntry = NoValue; }

  void Move(int from, int to) {
    if (!this->HasIndex(from) || !this->HasIndex(to)) return;
    this->Swap(from, to);
    CurrentItem = to;
  }

  const Array* display_ = nullptr;
};

}  // namespace wexa
