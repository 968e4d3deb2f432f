#pragma once

#include <QTreeWidget>
#include <optional>

namespace wexa {

// The common ground of trees and pop-up lists: rows that a finger scrolls by dragging and picks by
// tapping. Qt lays the rows out; selection and drawing are the subclass's.
class TouchList : public QTreeWidget {
 public:
  explicit TouchList(QWidget* parent);

  // The whole width of the row, in the viewport.
  QRect RowRect(const QTreeWidgetItem& item) const;

 protected:
  // May delete any row.
  virtual void Tap(QTreeWidgetItem& item, QPoint where, bool second) = 0;
  virtual bool ShowsFocus() const = 0;
  void SetRowHeight(int height);

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent*) override {}
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  class RowSizer;
  struct Touch {
    QPoint start;
    int start_scroll;
    bool second = false;
    bool dragging = false;
  };

  RowSizer* sizer_;
  std::optional<Touch> touch_;
};

}  // namespace wexa
