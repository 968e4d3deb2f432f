#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wexa {

// Field sizes, terminator included, for CopyWide.
inline constexpr std::size_t kNameSize = 64;
inline constexpr std::size_t kGroupNameSize = 32;

inline constexpr int kNoGroup = -1;

class ItemGroup;

// The base of everything that is kept in a list.
class ListItem {
 public:
  ListItem() = default;
  ListItem(const ListItem&) = default;
  ListItem& operator=(const ListItem&) = default;
  // So that a growing vector of items moves them instead of copying their texts.
  ListItem(ListItem&&) noexcept = default;
  ListItem& operator=(ListItem&&) noexcept = default;

  // Called before a list deletes this one item on request, never when a list is emptied.
  virtual void OnDelete() {}
  // Lets the item set, or merge its own state into, the tree image of its group.
  virtual void UpdateGroupImage(std::uint32_t /*image_mode*/, ItemGroup& /*group*/) const {}
  virtual int GetImageIndex(std::uint32_t /*image_mode*/) const { return 0; }
  virtual std::wstring GetDisplayText(int /*text_mode*/) const { return Name; }
  virtual ~ListItem() = default;

  // Their meaning is the owner's: a squared distance, a rank, a reach.
  float SortKey1 = 0;
  float SortKey2 = 0;
  std::wstring Name;
  std::wstring GroupName;  // empty: ungrouped
  int GroupIndex = kNoGroup;
};

}  // namespace wexa
