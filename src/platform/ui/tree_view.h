#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"

namespace wexa {

class ImageList;

struct TreeItem {
  std::wstring text;
  int image = 0;  // index into the tree's images
  int data = 0;   // the owner's; may be negative

  bool operator==(const TreeItem&) const = default;
};

enum class TreePlace { kLast, kSorted };  // sorted by text, without regard to case

// A tree control. As a parent, TreeEntry::kNone stands for the top level.
class TreeView : public Control {
 public:
  using Control::Control;

  // The tree keeps a copy.
  void SetImages(const ImageList& images) const;

  // These cause no event, even when the selected entry goes. The screen follows later, so a long
  // fill needs no precautions.
  TreeEntry Insert(TreeEntry parent, const TreeItem& item,
                   TreePlace place = TreePlace::kLast) const;
  void DeleteChildren(TreeEntry parent) const;
  void Clear() const { DeleteChildren(TreeEntry::kNone); }

  bool Contains(TreeEntry entry) const;
  TreeItem Item(TreeEntry entry) const;
  void SetItem(TreeEntry entry, const TreeItem& item) const;

  TreeEntry Parent(TreeEntry entry) const;
  TreeEntry FirstChild(TreeEntry parent) const;
  TreeEntry NextSibling(TreeEntry entry) const;
  TreeEntry PreviousSibling(TreeEntry entry) const;
  std::vector<TreeEntry> Children(TreeEntry parent) const;

  TreeEntry Selection() const;
  bool IsExpanded(TreeEntry entry) const;

  // These act as the user does: when they change something, the dialog gets kTreeSelected, or
  // kTreeExpanding and kTreeExpanded, before they return. Selecting scrolls to the entry and opens
  // its parents, the latter silently; kNone clears the selection.
  void Select(TreeEntry entry) const;
  void Expand(TreeEntry entry) const;
  void Collapse(TreeEntry entry) const;
  // Selects once the current event has been handled.
  void PostSelect(TreeEntry entry) const;
};

}  // namespace wexa
