/*
 * Shows folders and the files of the wanted types in a tree, listing a folder only when it is
 * opened. AddEntry gives a folder a blank child so that it can be opened; OnNotify answers the
 * opening with ListFolder, which puts the real entries in its place. An entry's picture also
 * records its kind: IsFileSelected and PathOf know a file by kFileImage alone. Attach must come
 * first, since it sets the tree that the notifications are matched against.
 */
#include "app/screens/framework/files/folder_tree.h"

#include <algorithm>

#include "core/device/adaptation.h"
#include "core/drawing/images.h"
#include "core/globals/screen_factor.h"
#include "core/text/strings.h"
#include "platform/system/file_system.h"

namespace wexa {
namespace {

// The values are indexes into the image list, so they follow the order of the pictures in Attach.
enum TreeImage { kFolderImage, kOpenFolderImage, kFileImage };

constexpr int kImageSide = 16;

}  // namespace

FolderTree::FolderTree(std::span<const std::wstring_view> patterns) {
  for (const std::wstring_view pattern : patterns) {
    const std::size_t dot = pattern.find(L'.');
    // "*.gif" and ".gif" both become ".gif"; a pattern without a dot is dropped. With no
    // extensions Accepts is false for every file, and only folders are listed.
    if (dot != std::wstring_view::npos) extensions_.emplace_back(pattern.substr(dot));
  }
}

void FolderTree::Attach(const TreeView& tree, std::wstring_view start_path) {
  tree_ = tree;
  tree_.SetImages(BuildImageList(
      kImageSide * ScreenFactor,
      {"pictures/tree_folder.png", "pictures/tree_folder_open.png", "pictures/tree_file.png"}));

  TreeEntry entry = AddEntry(TreeEntry::kNone, L"\\", true);
  while (entry != TreeEntry::kNone) {
    tree_.Select(entry);
    if (IsFileSelected()) return;
    // Opening the folder makes OnNotify list it, which has to happen before FindChild can look
    // among its children.
    tree_.Expand(entry);
    start_path.remove_prefix(std::min(start_path.find_first_not_of(L'\\'), start_path.size()));
    const std::wstring_view name = start_path.substr(0, start_path.find(L'\\'));
    start_path.remove_prefix(name.size());
    // For "\Maps\run.wgt" the passes look up "Maps", then "run.wgt". A name that is not found ends
    // the walk with the last folder found still selected.
    entry = name.empty() ? TreeEntry::kNone : FindChild(entry, name);
  }
}

void FolderTree::OnNotify(const DialogEvent& event) const {
  if (event.id != tree_.Id()) return;
  if (event.kind == DialogEvent::kTreeExpanding && event.expand) {
    ListFolder(event.entry);
  } else if (event.kind == DialogEvent::kTreeExpanded) {
    TreeItem item = tree_.Item(event.entry);
    item.image = event.expand && !IsSmartphone() ? kOpenFolderImage : kFolderImage;
    tree_.SetItem(event.entry, item);
  }
}

bool FolderTree::IsFileSelected() const {
  return tree_.Item(tree_.Selection()).image == kFileImage;
}

bool FolderTree::Accepts(std::wstring_view file_name) const {
  return std::ranges::any_of(extensions_, [file_name](std::wstring_view extension) {
    return EndsWithNoCase(file_name, extension);
  });
}

TreeEntry FolderTree::AddEntry(TreeEntry parent, std::wstring_view name, bool is_folder) const {
  const TreeEntry entry =
      tree_.Insert(parent, {std::wstring(name), is_folder ? kFolderImage : kFileImage});
  // A blank child gives a folder that has not been listed its button to open it.
  if (is_folder) tree_.Insert(entry, {});
  return entry;
}

void FolderTree::ListFolder(TreeEntry folder) const {
  tree_.Select(folder);
  tree_.DeleteChildren(folder);
  // Qualified because the member of the same name hides the function.
  for (const FileInfo& found : wexa::ListFolder(PathOf(folder))) {
    if (found.is_folder || Accepts(found.name)) AddEntry(folder, found.name, found.is_folder);
  }
}

TreeEntry FolderTree::FindChild(TreeEntry folder, std::wstring_view name) const {
  // The host may hold two names that differ only in case.
  TreeEntry alike = TreeEntry::kNone;
  for (const TreeEntry child : tree_.Children(folder)) {
    const std::wstring text = tree_.Item(child).text;
    // An exact match wins wherever it stands; failing that, the last name that differs only in
    // case is taken.
    if (text == name) return child;
    if (EqualsNoCase(text, name)) alike = child;
  }
  return alike;
}

std::wstring FolderTree::PathOf(TreeEntry entry) const {
  const TreeEntry parent = tree_.Parent(entry);
  if (parent == TreeEntry::kNone) return L"\\";
  const TreeItem item = tree_.Item(entry);
  // Builds the path from the root down, as "\", "Maps\" and "run.wgt"; a folder's path ends in a
  // backslash and a file's does not.
  return PathOf(parent) + item.text + (item.image == kFileImage ? L"" : L"\\");
}

}  // namespace wexa
