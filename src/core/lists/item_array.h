#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lists/list_item.h"
#include "core/no_value.h"

namespace wexa {

enum class Ownership { kOwned, kBorrowed };

// A list of ListItems of one type, which it owns or only refers to. It reads like a vector of
// pointers: `for (Point* point : list)`, `list[i]->Name`. Finders give NoValue, and an index that
// names no item changes nothing. The owner does the locking.
//
// The owner may keep parallel arrays: selections of the items, in orders of its own. The list takes
// an item out of them when the item leaves it. They must be declared before the list.
template <typename Item, Ownership kOwnership = Ownership::kOwned>
class ItemArray {
 public:
  using Array = std::vector<Item*>;
  static constexpr bool kOwnsItems = kOwnership == Ownership::kOwned;

  ItemArray() = default;
  explicit ItemArray(std::initializer_list<Array*> parallel_arrays) : parallel_(parallel_arrays) {}
  ItemArray(const ItemArray&) = delete;
  ItemArray& operator=(const ItemArray&) = delete;
  virtual ~ItemArray() { ReleaseAll(); }

  int Count() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  Item* operator[](int index) const { return items_[index]; }
  // Null when the index names no item.
  Item* At(int index) const { return HasIndex(index) ? items_[index] : nullptr; }
  const Array& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Appends the item and returns its index.
  int Add(std::unique_ptr<Item> item) requires kOwnsItems {
    items_.push_back(item.get());
    item.release();
    return Count() - 1;
  }

  int Add(Item* item) requires(!kOwnsItems) {
    items_.push_back(item);
    return Count() - 1;
  }

  // Deletes one item on request: its OnDelete runs first.
  void DeleteAt(int index) requires kOwnsItems {
    if (!HasIndex(index)) return;
    items_[index]->OnDelete();
    Release(Unlist(index));
  }

  // DeleteAt for every item that is `doomed`, in one pass however many they are.
  template <typename Predicate>
  void DeleteIf(Predicate doomed) requires kOwnsItems {
    Array kept, leaving;
    for (int index = 0; index < Count(); ++index) {
      const bool leaves = doomed(std::as_const(*items_[index]));
      if (leaves) OnRemoved(index);
      (leaves ? leaving : kept).push_back(items_[index]);
    }
    items_ = std::move(kept);
    std::sort(leaving.begin(), leaving.end());
    const auto is_leaving = [&](Item* item) {
      return std::binary_search(leaving.begin(), leaving.end(), item);
    };
    for (Array* array : parallel_) std::erase_if(*array, is_leaving);
    for (Item* item : leaving) {
      item->OnDelete();
      Release(item);
    }
  }

  // Deletes every item, without OnDelete.
  void DeleteAll() requires kOwnsItems { Empty(); }

  // Takes the item out without deleting it. An owning list hands it over.
  auto RemoveAt(int index) {
    Item* item = HasIndex(index) ? Unlist(index) : nullptr;
    if constexpr (kOwnsItems) {
      return std::unique_ptr<Item>(item);
    } else {
      return item;
    }
  }

  // Forgets every item.
  void Clear() requires(!kOwnsItems) { Empty(); }

  static int IndexOfIn(const Item* item, const Array& array) {
    const auto found = std::find(array.begin(), array.end(), item);
    return found == array.end() ? NoValue : static_cast<int>(found - array.begin());
  }
  int IndexOf(const Item* item) const { return IndexOfIn(item, items_); }

  // The first item of exactly that name.
  int IndexOfName(std::wstring_view name) const {
    for (int index = 0; index < Count(); ++index) {
      if (items_[index]->Name == name) return index;
    }
    return NoValue;
  }

  // Ascending. Items with equal keys keep their order.
  static void SortArray(Array& array, float ListItem::*key) {
    std::stable_sort(array.begin(), array.end(),
                     [key](const Item* a, const Item* b) { return a->*key < b->*key; });
  }
  static void SortArrayByFirstKey(Array& array) { SortArray(array, &ListItem::SortKey1); }
  void SortByFirstKey() { SortArrayByFirstKey(items_); }

  static void MoveToEndIn(Array& array, const Item* item) {
    const auto found = std::find(array.begin(), array.end(), item);
    if (found != array.end()) std::rotate(found, found + 1, array.end());
  }
  void MoveToEnd(const Item* item) { MoveToEndIn(items_, item); }

  void Reverse() { std::reverse(items_.begin(), items_.end()); }

 protected:
  void Swap(int a, int b) { std::swap(items_[a], items_[b]); }

 private:
  virtual void OnRemoved(int /*index*/) {}
  virtual void OnEmptied() {}

  Item* Unlist(int index) {
    OnRemoved(index);
    Item* item = items_[index];
    items_.erase(items_.begin() + index);
    for (Array* array : parallel_) std::erase(*array, item);
    return item;
  }

  void Empty() {
    OnEmptied();
    for (Array* array : parallel_) array->clear();
    ReleaseAll();
  }

  void ReleaseAll() {
    for (Item* item : std::exchange(items_, {})) Release(item);
  }

  static void Release([[maybe_unused]] Item* item) {
    if constexpr (kOwnsItems) std::default_delete<Item>()(item);
  }

  Array items_;
  std::vector<Array*> parallel_;
};

}  // namespace wexa
