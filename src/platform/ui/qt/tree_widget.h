#pragma once

#include <unordered_map>

#include "platform/gfx/image_list.h"
#include "platform/ui/qt/control_widget.h"
#include "platform/ui/qt/touch_list.h"
#include "platform/ui/tree_view.h"

namespace wexa {

// The dialog may rebuild the tree in any notification, so nothing here holds on to a node across
// one: entries are looked up again.
class TreeWidget : public ControlOf<TouchList> {
 public:
  struct Node : QTreeWidgetItem {
    TreeEntry entry = TreeEntry::kNone;
    TreeItem item;
    QString text;
    mutable int row_hint = 0;  // spares a walk along the siblings the search for each
  };

  TreeWidget(DialogPane& dialog, const ControlTemplate& layout);

  void SetImages(const ImageList& images);
  TreeEntry Insert(TreeEntry parent, const TreeItem& item, TreePlace place);
  void SetItem(TreeEntry entry, const TreeItem& item);
  void Delete(TreeEntry entry);
  void DeleteChildren(TreeEntry parent);

  // Null for kNone and for an entry that is gone.
  Node* Find(TreeEntry entry) const;
  TreeEntry Parent(TreeEntry entry) const;
  TreeEntry Child(TreeEntry parent, int row) const;
  TreeEntry Sibling(TreeEntry entry, int distance) const;

  TreeEntry Selection() const { return Find(selected_) ? selected_ : TreeEntry::kNone; }
  void Select(TreeEntry entry);
  void SetExpanded(TreeEntry entry, bool expand);

  // Where a tap opens or closes the node, in the viewport.
  QRect ExpanderRect(const Node& node) const;
  KeyUse UseKey(Key key) override;

 private:
  QTreeWidgetItem* FindParent(TreeEntry parent) const;
  void Forget(const QTreeWidgetItem& item);
  bool MoveSelection(Key key);
  // The bottom entry that the open groups show; null for an empty tree.
  QTreeWidgetItem* LastVisible() const;
  void RevealSelection();

  void FollowFont() override;
  void Tap(QTreeWidgetItem& item, QPoint where, bool second) override;
  bool ShowsFocus() const override { return IsFocused(); }
  void resizeEvent(QResizeEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  std::unordered_map<TreeEntry, Node*> nodes_;
  TreeEntry selected_ = TreeEntry::kNone;
  ImageList images_;
};

}  // namespace wexa
