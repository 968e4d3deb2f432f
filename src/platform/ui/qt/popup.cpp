/*
 * Shows a list of rows over a sheet and reports the row picked. Open keeps the content, gives the
 * tree one blank item a row and places it; drawRow then takes text and colours from the content by
 * row index, so items and rows must stay equal in number. Taps and the enter and space keys meet
 * in Pick, which closes the list before it calls on_pick.
 */
#include "platform/ui/qt/popup.h"

#include <QPainter>
#include <algorithm>

#include "platform/ui/qt/fitted_text.h"
#include "platform/ui/qt/theme.h"

namespace wexa {

using theme::Scaled;

class Popup::List : public TouchList {
 public:
  explicit List(Popup& popup) : TouchList(&popup), popup_(popup) { setFocusPolicy(Qt::NoFocus); }

  void Fill(std::size_t count, int row_height) {
    clear();
    SetRowHeight(row_height);
    for (std::size_t i = 0; i < count; ++i) new QTreeWidgetItem(this);
  }

 private:
  void Tap(QTreeWidgetItem& item, QPoint, bool) override {
    popup_.Pick(indexOfTopLevelItem(&item));
  }

  bool ShowsFocus() const override { return true; }

  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
    const PopupRow& row = popup_.Rows()[index.row()];
    const QRect box(0, option.rect.top(), viewport()->width(), option.rect.height());
    const bool current = index.row() == popup_.content_.current;
    if (current) painter->fillRect(box, theme::kAccent);
    if (row.ends_section) painter->fillRect(0, box.bottom(), box.width(), 1, theme::kOutline);
    const QColor ink = current ? theme::kPaper : row.enabled ? theme::kInk : theme::kFaintInk;
    DrawShrunkLine(*painter, box.adjusted(Scaled(5), 0, -Scaled(3), 0), row.text,
                   popup_.content_.font, ink);
  }

  Popup& popup_;
};

// Hidden explicitly, or showing the screen would show the popup too and IsOpen would be true.
Popup::Popup(QWidget& screen) : QWidget(&screen), list_(new List(*this)) { hide(); }

void Popup::Open(PopupContent content, const QRect& area) {
  content_ = std::move(content);
  const int row_height = std::max(QFontMetrics(content_.font).height(), Scaled(24));
  list_->Fill(content_.rows.size(), row_height);
  setGeometry(area);
  // ListPlace measures against the sheet's position and size, so the sheet's geometry is set
  // first.
  list_->setGeometry(ListPlace(row_height));
  // Without rows the sheet stays hidden, and IsOpen false.
  setVisible(!content_.rows.empty());
  raise();
  SetCurrent(content_.current);
}

void Popup::Close() { hide(); }

// Below the anchor if the list fits or there is at least as much room as above. With a sheet 300
// high, an anchor at 200 to 219 and a list of 244, 80 lie below and 200 above: it opens above, cut
// to 200, and scrolls.
QRect Popup::ListPlace(int row_height) const {
  const QRect anchor = content_.anchor.translated(-pos());
  const int room_above = anchor.top();
  const int room_below = height() - anchor.bottom() - 1;
  const int wanted_height = row_height * static_cast<int>(Rows().size()) + 2 * Scaled(2);
  const bool below = wanted_height <= room_below || room_below >= room_above;
  const int list_height = std::min(wanted_height, below ? room_below : room_above);

  int list_width = anchor.width();
  const QFontMetrics metrics(content_.font);
  for (const PopupRow& row : Rows()) {
    list_width = std::max(list_width, metrics.horizontalAdvance(row.text) + Scaled(26));
  }
  list_width = std::min(list_width, width());
  return {std::clamp(anchor.left(), 0, width() - list_width),
          below ? anchor.bottom() + 1 : anchor.top() - list_height, list_width, list_height};
}

void Popup::SetCurrent(int row) {
  content_.current = row;
  if (row >= 0 && row < std::ssize(Rows())) RevealRow(row);
  list_->viewport()->update();
}

QRect Popup::RevealRow(int row) {
  const QTreeWidgetItem* item = list_->topLevelItem(row);
  list_->scrollToItem(item);
  // Measured after scrolling, which moves the row.
  return list_->RowRect(*item).translated(list_->viewport()->mapTo(parentWidget(), QPoint()));
}

bool Popup::HandleKey(Key key) {
  if (!IsOpen()) return false;
  if (key == Key::kEscape) {
    Close();
    return true;
  }
  if (!content_.takes_keys) return false;
  switch (key) {
    case Key::kUp: Step(-1); return true;
    case Key::kDown: Step(1); return true;
    case Key::kEnter:
    case Key::kSpace: Pick(content_.current); return true;
    // The list closes, but the key goes on to the window in front.
    default: Close(); return false;
  }
}

void Popup::Step(int direction) {
  const int count = static_cast<int>(Rows().size());
  // With no current row, up starts from 0 and so wraps to the last row; down from -1 reaches row
  // 0.
  int row = content_.current < 0 && direction < 0 ? 0 : content_.current;
  for (int tried = 0; tried < count; ++tried) {
    row = (row + direction + count) % count;
    if (Rows()[row].enabled) return SetCurrent(row);
  }
}

void Popup::Pick(int row) {
  if (row < 0 || row >= std::ssize(Rows())) return Close();
  // A tap on a disabled row leaves the list open.
  if (!Rows()[row].enabled) return;
  Close();
  // A copy, since the pick may open another list.
  const auto on_pick = content_.on_pick;
  on_pick(row);
}

}  // namespace wexa
