/*
 * Forwards the calls on a tree handle to the Qt widget behind it, which is looked up anew for each
 * call, so no widget pointer is held between calls. Without a widget, changes do nothing and
 * questions answer kNone, false or an empty value.
 */
#include "platform/ui/tree_view.h"

#include "platform/ui/qt/tree_widget.h"

namespace wexa {
namespace {

TreeWidget* WidgetOf(const TreeView& view) { return Behind<TreeWidget>(view); }

// Null both when there is no widget and when the widget does not know the entry, so callers need a
// single test.
const TreeWidget::Node* NodeOf(const TreeView& view, TreeEntry entry) {
  const TreeWidget* tree = WidgetOf(view);
  return tree ? tree->Find(entry) : nullptr;
}

}  // namespace

void TreeView::SetImages(const ImageList& images) const {
  if (TreeWidget* tree = WidgetOf(*this)) tree->SetImages(images);
}

TreeEntry TreeView::Insert(TreeEntry parent, const TreeItem& item, TreePlace place) const {
  TreeWidget* tree = WidgetOf(*this);
  return tree ? tree->Insert(parent, item, place) : TreeEntry::kNone;
}

void TreeView::DeleteChildren(TreeEntry parent) const {
  if (TreeWidget* tree = WidgetOf(*this)) tree->DeleteChildren(parent);
}

bool TreeView::Contains(TreeEntry entry) const { return NodeOf(*this, entry) != nullptr; }

// An unknown entry gives empty text, image 0 and data 0, which a real item may have too;
// Contains() tells them apart.
TreeItem TreeView::Item(TreeEntry entry) const {
  const auto* node = NodeOf(*this, entry);
  return node ? node->item : TreeItem{};
}

void TreeView::SetItem(TreeEntry entry, const TreeItem& item) const {
  if (TreeWidget* tree = WidgetOf(*this)) tree->SetItem(entry, item);
}

TreeEntry TreeView::Parent(TreeEntry entry) const {
  const TreeWidget* tree = WidgetOf(*this);
  return tree ? tree->Parent(entry) : TreeEntry::kNone;
}

TreeEntry TreeView::FirstChild(TreeEntry parent) const {
  const TreeWidget* tree = WidgetOf(*this);
  return tree ? tree->Child(parent, 0) : TreeEntry::kNone;
}

TreeEntry TreeView::NextSibling(TreeEntry entry) const {
  const TreeWidget* tree = WidgetOf(*this);
  return tree ? tree->Sibling(entry, 1) : TreeEntry::kNone;
}

TreeEntry TreeView::PreviousSibling(TreeEntry entry) const {
  const TreeWidget* tree = WidgetOf(*this);
  return tree ? tree->Sibling(entry, -1) : TreeEntry::kNone;
}

// The result is a snapshot: entries may be deleted or inserted while the caller goes through it,
// but may then be out of date.
std::vector<TreeEntry> TreeView::Children(TreeEntry parent) const {
  std::vector<TreeEntry> children;
  for (auto child = FirstChild(parent); child != TreeEntry::kNone; child = NextSibling(child)) {
    children.push_back(child);
  }
  return children;
}

TreeEntry TreeView::Selection() const {
  const TreeWidget* tree = WidgetOf(*this);
  return tree ? tree->Selection() : TreeEntry::kNone;
}

bool TreeView::IsExpanded(TreeEntry entry) const {
  const auto* node = NodeOf(*this, entry);
  return node && node->isExpanded();
}

void TreeView::Select(TreeEntry entry) const {
  if (TreeWidget* tree = WidgetOf(*this)) tree->Select(entry);
}

void TreeView::Expand(TreeEntry entry) const {
  if (TreeWidget* tree = WidgetOf(*this)) tree->SetExpanded(entry, true);
}

void TreeView::Collapse(TreeEntry entry) const {
  if (TreeWidget* tree = WidgetOf(*this)) tree->SetExpanded(entry, false);
}

// The task holds a copy of the handle, because this TreeView may be gone when it runs. Post()
// drops the task if the owner has ended by then.
void TreeView::PostSelect(TreeEntry entry) const {
  Owner().Post([view = *this, entry] { view.Select(entry); });
}

}  // namespace wexa
