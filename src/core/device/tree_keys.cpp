#include "core/device/tree_keys.h"

#include "core/device/adaptation.h"
#include "core/globals/windows.h"

namespace wexa {
namespace {

constexpr TreeEntry kNoEntry = TreeEntry::kNone;

void PostSelectIfAny(const TreeView& tree, TreeEntry entry) {
  if (entry != kNoEntry) tree.PostSelect(entry);
}

TreeEntry Successor(const TreeView& tree, TreeEntry entry) {
  if (tree.IsExpanded(entry) && tree.FirstChild(entry) != kNoEntry) return tree.FirstChild(entry);
  for (; entry != kNoEntry; entry = tree.Parent(entry)) {
    if (const TreeEntry next = tree.NextSibling(entry); next != kNoEntry) return next;
  }
  return kNoEntry;
}

}  // namespace

void TreeSelectNext(const TreeView& tree) {
  const TreeEntry entry = tree.Selection();
  if (IsSmartphone() && entry != kNoEntry) PostSelectIfAny(tree, Successor(tree, entry));
}

void TreeSelectPrevious(const TreeView& tree) {
  const TreeEntry entry = tree.Selection();
  if (!IsSmartphone() || entry == kNoEntry) return;
  const TreeEntry sibling = tree.PreviousSibling(entry);
  PostSelectIfAny(tree, sibling != kNoEntry ? sibling : tree.Parent(entry));
}

void SwapMenuBar(const Dialog& dialog, bool control_has_focus) {
  if (!IsSmartphone()) return;
  if (!control_has_focus) return dialog.SetMenuBar(DialogMenuBar);
  // A screen without soft keys of its own keeps its size under the borrowed ones.
  dialog.SetMenuBar(&TreeMenuBar,
                    DialogMenuBar ? Window::BarPlace::kOwnRoom : Window::BarPlace::kOverWindow);
}

bool HandleTreeKeys(const Dialog& dialog, int tree_id, const DialogEvent& event) {
  if (event.id != tree_id || !IsSmartphone()) return false;
  if (event.kind != DialogEvent::kFocusGained && event.kind != DialogEvent::kFocusLost)
    return false;
  SwapMenuBar(dialog, event.kind == DialogEvent::kFocusGained);
  return true;
}

}  // namespace wexa
