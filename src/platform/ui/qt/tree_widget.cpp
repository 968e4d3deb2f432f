/*
 * Shows a dialog's tree, keeping Qt's items in step with a map from entry numbers to nodes. Insert
 * adds to both, and the deleting methods clear the map along with the items. Keys and taps lead to
 * Select and SetExpanded, which change the state and notify the dialog. The selection is held as a
 * number too, and one whose node is gone counts as none.
 */
#include "platform/ui/qt/tree_widget.h"

#include <QPainter>
#include <algorithm>

#include "platform/gfx/qt_image.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/fitted_text.h"
#include "platform/ui/qt/theme.h"

namespace wexa {
namespace {

using theme::Scaled;
using Node = TreeWidget::Node;

// Shared by the trees, so until the count wraps, an entry of one is not mistaken for an entry of
// another or for a deleted one.
std::uint32_t last_entry = 0;

// The cast holds for items made by Insert but not for Qt's invisible root, which is no Node. Qt
// gives a null parent for a top-level item, so its parent comes out as kNone, which FindParent
// turns back into the root.
TreeEntry EntryOf(const QTreeWidgetItem* item) {
  return item ? static_cast<const Node*>(item)->entry : TreeEntry::kNone;
}

// Binary search for the row after the last text that is not greater; it relies on the children
// being in this order already. With a, c, c and a new C, rows 1 and 2 compare equal, low goes to 2
// and then 3, and C ends up last.
int SortedRow(const QTreeWidgetItem& parent, const QString& text) {
  int low = 0;
  for (int high = parent.childCount(); low < high;) {
    const int row = (low + high) / 2;
    if (text.compare(static_cast<Node*>(parent.child(row))->text, Qt::CaseInsensitive) >= 0) {
      low = row + 1;
    } else {
      high = row;
    }
  }
  return low;
}

// Where the node's image, or else its text, begins.
int Indent(const QTreeWidgetItem& node) {
  // At scale 1 a top-level node begins at 16 and one two levels down at 36. The arrow is drawn in
  // the room to the left.
  int indent = Scaled(16);
  for (const QTreeWidgetItem* above = node.parent(); above; above = above->parent()) {
    indent += Scaled(10);
  }
  return indent;
}

}  // namespace

TreeWidget::TreeWidget(DialogPane& dialog, const ControlTemplate& layout)
    : ControlOf(dialog, dialog, layout) {}

void TreeWidget::SetImages(const ImageList& images) {
  images_ = images;
  FollowFont();
}

Node* TreeWidget::Find(TreeEntry entry) const {
  const auto found = nodes_.find(entry);
  return found == nodes_.end() ? nullptr : found->second;
}

QTreeWidgetItem* TreeWidget::FindParent(TreeEntry parent) const {
  return parent == TreeEntry::kNone ? invisibleRootItem() : Find(parent);
}

TreeEntry TreeWidget::Insert(TreeEntry parent, const TreeItem& item, TreePlace place) {
  QTreeWidgetItem* above = FindParent(parent);
  if (!above) return TreeEntry::kNone;
  auto* node = new Node;
  node->entry = TreeEntry{++last_entry};
  node->item = item;
  node->text = ToQt(item.text);
  node->row_hint =
      place == TreePlace::kSorted ? SortedRow(*above, node->text) : above->childCount();
  nodes_[node->entry] = node;
  // With a layout pending, Qt does not lay the rows out again for each one.
  scheduleDelayedItemsLayout();
  // From here on the tree owns the node.
  above->insertChild(node->row_hint, node);
  return node->entry;
}

// The node keeps its place even if the new text sorts elsewhere. Rows share one height, so a
// repaint is enough.
void TreeWidget::SetItem(TreeEntry entry, const TreeItem& item) {
  if (Node* node = Find(entry)) {
    node->item = item;
    node->text = ToQt(item.text);
    viewport()->update();
  }
}

// Erases the whole branch from the map while its items still exist. Deleting a QTreeWidgetItem
// deletes its children too, which would leave dangling pointers in nodes_.
void TreeWidget::Forget(const QTreeWidgetItem& item) {
  for (int row = 0; row < item.childCount(); ++row) Forget(*item.child(row));
  nodes_.erase(EntryOf(&item));
}

void TreeWidget::Delete(TreeEntry entry) {
  if (Node* node = Find(entry)) {
    Forget(*node);
    delete node;
  }
}

void TreeWidget::DeleteChildren(TreeEntry parent) {
  if (parent == TreeEntry::kNone) {
    nodes_.clear();
    clear();
  } else if (Node* node = Find(parent)) {
    // takeChildren detaches the children first, so Delete does not alter the list being walked;
    // the map still holds them for Delete to find.
    for (QTreeWidgetItem* child : node->takeChildren()) Delete(EntryOf(child));
  }
}

TreeEntry TreeWidget::Parent(TreeEntry entry) const {
  const Node* node = Find(entry);
  return EntryOf(node ? node->parent() : nullptr);
}

TreeEntry TreeWidget::Child(TreeEntry parent, int row) const {
  const QTreeWidgetItem* above = FindParent(parent);
  const auto* child = static_cast<const Node*>(above ? above->child(row) : nullptr);
  // Leaves the row for Sibling, so that stepping from one child to the next needs no search.
  if (child) child->row_hint = row;
  return EntryOf(child);
}

TreeEntry TreeWidget::Sibling(TreeEntry entry, int distance) const {
  Node* node = Find(entry);
  if (!node) return TreeEntry::kNone;
  const QTreeWidgetItem& above = *FindParent(Parent(entry));
  // Inserting or deleting siblings makes hints stale, so the hint is checked, and a linear search
  // replaces it when it misses. A resulting row outside the parent's range gives kNone.
  if (above.child(node->row_hint) != node) node->row_hint = above.indexOfChild(node);
  return Child(Parent(entry), node->row_hint + distance);
}

void TreeWidget::Select(TreeEntry entry) {
  if (entry == Selection() || (entry != TreeEntry::kNone && !Find(entry))) return;
  // Stored before the notification, so that a handler which asks for the selection gets the new
  // one.
  selected_ = entry;
  for (Node* above = Find(Parent(entry)); above; above = Find(Parent(above->entry))) {
    // This is Qt's own call on the item, so opening the ancestors sends the dialog no expanding
    // events.
    above->setExpanded(true);
  }
  RevealSelection();
  viewport()->update();
  Notify({.kind = WindowEvent::kTreeSelected, .entry = entry});
}

void TreeWidget::RevealSelection() {
  if (const Node* node = Find(selected_)) scrollToItem(node);
}

void TreeWidget::SetExpanded(TreeEntry entry, bool expand) {
  Node* node = Find(entry);
  // Opening an entry without children ends here, before the dialog hears of it.
  if (!node || node->isExpanded() == expand || (expand && node->childCount() == 0)) return;
  Notify({.kind = WindowEvent::kTreeExpanding, .entry = entry, .expand = expand});
  if (node = Find(entry); !node) return;
  node->setExpanded(expand);
  Notify({.kind = WindowEvent::kTreeExpanded, .entry = entry, .expand = expand});
  if (expand) return;
  // The selection must not vanish into a closed entry.
  for (TreeEntry above = Parent(selected_); above != TreeEntry::kNone; above = Parent(above)) {
    if (above == entry) return Select(entry);
  }
}

KeyUse TreeWidget::UseKey(Key key) {
  // The dialog gets the key first, and the tree acts on it only if the dialog did not use it.
  const bool used = Notify({.kind = WindowEvent::kTreeKey, .key = key}) || MoveSelection(key);
  return used ? KeyUse::kUsed : KeyUse::kNotMine;
}

bool TreeWidget::MoveSelection(Key key) {
  const Node* node = Find(selected_);
  const auto go_to = [this](const QTreeWidgetItem* item) {
    if (item) Select(EntryOf(item));
    return item != nullptr;
  };
  // Worked out before SetExpanded, whose notifications may delete the node or change its state.
  const bool closed = node && !node->isExpanded() && node->childCount() > 0;
  // An arrow that finds nothing more to do in the tree is the dialog's, which moves the focus on:
  // Up above the first entry, Down below the last, and Right where there is nothing to open, so
  // that the chosen entry goes with the focus to the buttons.
  switch (key) {
    case Key::kUp: return go_to(node ? itemAbove(node) : LastVisible());
    case Key::kDown: return go_to(node ? itemBelow(node) : topLevelItem(0));
    case Key::kLeft:
      if (node && node->isExpanded() && node->childCount() > 0) {
        SetExpanded(selected_, false);
      } else if (node) {
        go_to(node->parent());
      }
      // Left counts as used even when there is no parent to go to, so the focus stays in the tree.
      return true;
    case Key::kRight:
      if (closed) SetExpanded(selected_, true);
      return closed;
    case Key::kSpace:
      if (node) SetExpanded(selected_, !node->isExpanded());
      return node != nullptr;
    // As a second tap does; on an entry without children it is the dialog's.
    case Key::kEnter:
      if (!node || node->childCount() == 0) return false;
      SetExpanded(selected_, !node->isExpanded());
      return true;
    default: return false;
  }
}

QTreeWidgetItem* TreeWidget::LastVisible() const {
  QTreeWidgetItem* last = topLevelItem(topLevelItemCount() - 1);
  while (last && last->isExpanded() && last->childCount() > 0) {
    last = last->child(last->childCount() - 1);
  }
  return last;
}

QRect TreeWidget::ExpanderRect(const Node& node) const {
  QRect expander = RowRect(node);
  // At scale 1, with images of 16, the first 32 pixels of a top-level row open or close it.
  expander.setWidth(Indent(node) + std::max(images_.Side(), Scaled(4)));
  return expander;
}

void TreeWidget::Tap(QTreeWidgetItem& item, QPoint where, bool second) {
  const Node& node = static_cast<Node&>(item);
  if (node.childCount() > 0 && (second || ExpanderRect(node).contains(where))) {
    SetExpanded(node.entry, !node.isExpanded());
  } else if (!second) {  // the first tap may have put other entries under the pen
    // Copied because Select may lead the dialog to delete the node. The tap is reported even if
    // the entry was selected already.
    const TreeEntry entry = node.entry;
    Select(entry);
    Notify({.kind = WindowEvent::kTreeTapped, .entry = entry});
  }
}

void TreeWidget::FollowFont() {
  // At scale 1, a font 15 high and images of 16 both fall below the least height of 18, and the
  // row becomes 22.
  SetRowHeight(std::max({fontMetrics().height(), images_.Side(), Scaled(18)}) + Scaled(4));
}

void TreeWidget::resizeEvent(QResizeEvent* event) {
  TouchList::resizeEvent(event);
  // A change of width is only the scroll bar coming or going.
  if (event->size().height() != event->oldSize().height()) RevealSelection();
}

void TreeWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  const Node& node = *static_cast<const Node*>(itemFromIndex(index));
  QRect box(0, option.rect.top(), viewport()->width(), option.rect.height());
  // The mark spans the whole row, so it is drawn before the box is narrowed to the node's indent.
  if (node.entry == selected_) {
    theme::DrawBox(*painter, box, theme::kAccentTint,
                   IsFocused() ? theme::kAccent : theme::kAccentTint, 1);
  }
  box.setLeft(Indent(node));
  if (node.childCount() > 0) {
    theme::DrawChevron(*painter, QPointF(box.left() - Scaled(8), QRectF(box).center().y()),
                       node.isExpanded() ? Qt::DownArrow : Qt::RightArrow, theme::kAccent);
  }
  if (const Picture* image = images_.Find(node.item.image)) {
    painter->drawImage(box.left(), box.top() + (box.height() - images_.Side()) / 2,
                       AsImage(*image));
  }
  // The gap is left for a node without an image too, so that the texts of one level line up.
  if (images_.Count() > 0) box.setLeft(box.left() + images_.Side() + Scaled(3));
  DrawShrunkLine(*painter, box.adjusted(0, 0, -Scaled(2), 0), node.text, LargestFont(),
                 isEnabled() ? theme::kInk : theme::kFaintInk);
}

}  // namespace wexa
