#pragma once

#include <cstdint>

#include "core/flags.h"
#include "core/lists/list_item.h"
#include "platform/ui/window_event.h"

namespace wexa {

enum GroupFlag : std::uint32_t {
  GroupUnfilled = 0x1,  // its items are not in the tree yet
  GroupHasPlaceholder = 0x2,
  GroupExpanded = 0x4,
  GroupKeepsOrder = 0x8,  // its items keep the display order instead of being sorted by text
};

// The items of a grouped list that share a group name, which is this item's Name.
class ItemGroup : public ListItem {
 public:
  int GetGroupImage() const { return static_cast<int>(GroupFlags.Value() >> kImageShift); }
  void SetGroupImage(int image) {
    GroupFlags.Assign((GroupFlags.Value() & 0xFFFF) | static_cast<std::uint32_t>(image)
                                                          << kImageShift);
  }

  // The next fill shows the group open, with its items.
  void MarkExpanded() {
    GroupFlags.Set(GroupExpanded);
    GroupFlags.Clear(GroupUnfilled);
  }

  TreeEntry TreeItem = TreeEntry::kNone;
  int ItemCount = 0;            // as of the last grouping
  Flags<GroupFlag> GroupFlags;  // the high half is the tree image

 private:
  static constexpr int kImageShift = 16;
};

}  // namespace wexa
