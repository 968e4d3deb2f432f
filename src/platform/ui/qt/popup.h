#pragma once

#include <functional>
#include <vector>

#include "platform/ui/key.h"
#include "platform/ui/qt/touch_list.h"

namespace wexa {

struct PopupRow {
  QString text;
  bool enabled = true;
  bool ends_section = false;  // a line is drawn below it
};

struct PopupContent {
  const void* owner = nullptr;  // whoever opened it
  QRect anchor;                 // on the screen: the list opens below it or above it
  QFont font;
  std::vector<PopupRow> rows;
  int current = -1;
  bool takes_keys = true;  // otherwise the owner steps the current row
  std::function<void(int row)> on_pick;
};

// The list of a combo box or of a soft key's menu. It lies inside the screen, over a sheet that
// closes it when tapped, and never takes the focus.
class Popup : public QWidget {
 public:
  explicit Popup(QWidget& screen);

  // `area` is the part of the screen that the sheet covers.
  void Open(PopupContent content, const QRect& area);
  void Close();
  bool IsOpen() const { return !isHidden(); }
  bool IsOpenFor(const void* owner) const { return IsOpen() && content_.owner == owner; }

  bool TakesKeys() const { return content_.takes_keys; }
  const std::vector<PopupRow>& Rows() const { return content_.rows; }
  void SetCurrent(int row);
  // Scrolls to the row and gives its place on the screen.
  QRect RevealRow(int row);
  bool HandleKey(Key key);

 private:
  class List;

  QRect ListPlace(int row_height) const;
  void Step(int direction);
  void Pick(int row);
  void mousePressEvent(QMouseEvent*) override { Close(); }

  PopupContent content_;
  List* list_;
};

}  // namespace wexa
