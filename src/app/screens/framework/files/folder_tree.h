#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialog.h"

namespace wexa {

// Shows the device's folders in a tree control, with the files that end in one of some extensions.
// A folder is listed when it is opened, and again at every opening.
class FolderTree {
 public:
  // Each pattern counts from its first dot on. With none the tree holds folders alone.
  explicit FolderTree(std::span<const std::wstring_view> patterns);

  // Fills the tree, and opens and selects as much of the path as exists.
  void Attach(const TreeView& tree, std::wstring_view start_path);

  // The screen passes every event here.
  void OnNotify(const DialogEvent& event) const;

  bool InFolderMode() const { return extensions_.empty(); }
  bool IsFileSelected() const;
  // That of a folder ends in a backslash.
  std::wstring SelectedPath() const { return PathOf(tree_.Selection()); }

 private:
  bool Accepts(std::wstring_view file_name) const;
  TreeEntry AddEntry(TreeEntry parent, std::wstring_view name, bool is_folder) const;
  void ListFolder(TreeEntry folder) const;
  TreeEntry FindChild(TreeEntry folder, std::wstring_view name) const;
  std::wstring PathOf(TreeEntry entry) const;

  std::vector<std::wstring> extensions_;
  TreeView tree_;
};

}  // namespace wexa
