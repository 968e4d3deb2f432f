/*
 * Makes a tree widget behave like a list on a touch screen. A press records where it began and how
 * far the list was scrolled; a move may turn it into a drag, and a release without one becomes a
 * Tap for the subclass. That record, touch_, is empty between touches, so a stray move or release
 * does nothing.
 */
#include "platform/ui/qt/touch_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <utility>

#include "platform/ui/qt/theme.h"

namespace wexa {

class TouchList::RowSizer : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {1, height};
  }

  int height = 1;
};

TouchList::TouchList(QWidget* parent) : QTreeWidget(parent), sizer_(new RowSizer(this)) {
  setItemDelegate(sizer_);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setIndentation(0);
  setSelectionMode(NoSelection);
  setAutoScroll(false);
  // With the bar's values in pixels, mouseMoveEvent can subtract the pen's travel straight from
  // them.
  setVerticalScrollMode(ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

QRect TouchList::RowRect(const QTreeWidgetItem& item) const {
  const QRect row = visualItemRect(&item);
  return {0, row.top(), viewport()->width(), row.height()};
}

void TouchList::SetRowHeight(int height) {
  sizer_->height = height;
  scheduleDelayedItemsLayout();
}

bool TouchList::event(QEvent* event) {
  if (event->type() != QEvent::Paint) return QTreeWidget::event(event);
  // The widget's own paint event comes here; the rows are painted on the viewport, whose events
  // take another way.
  QPainter painter(this);
  theme::DrawField(painter, rect(), theme::kPaper, isEnabled(), ShowsFocus());
  return true;
}

void TouchList::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) touch_ = {event->pos(), verticalScrollBar()->value()};
}

// Qt sends this in place of the second press, so it has to start a touch as well.
void TouchList::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  if (touch_) touch_->second = true;
}

void TouchList::mouseMoveEvent(QMouseEvent* event) {
  if (!touch_ || !event->buttons().testFlag(Qt::LeftButton)) return;
  const int moved = event->pos().y() - touch_->start.y();
  if (std::abs(moved) > theme::Scaled(6)) touch_->dragging = true;
  // Pressed at y 100 with the list scrolled to 40 and moved to y 80, it scrolls to 60.
  if (touch_->dragging) verticalScrollBar()->setValue(touch_->start_scroll - moved);
}

void TouchList::mouseReleaseEvent(QMouseEvent*) {
  // Emptied before Tap, which may run the dialog's code and so bring further touches.
  const std::optional<Touch> touch = std::exchange(touch_, std::nullopt);
  if (!touch || touch->dragging) return;
  if (QTreeWidgetItem* item = itemAt(0, touch->start.y())) Tap(*item, touch->start, touch->second);
}

}  // namespace wexa
