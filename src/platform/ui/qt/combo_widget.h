#pragma once

#include <QComboBox>

#include "platform/ui/qt/control_widget.h"
#include "platform/ui/qt/convert.h"

namespace wexa {

// A drop list or a combo box. Its list is the screen's pop-up rather than a window of the host.
class ComboWidget : public ControlOf<QComboBox> {
 public:
  ComboWidget(DialogPane& dialog, const ControlTemplate& layout);

  QString Text() const override { return AsOneLine(currentText()); }
  void SetText(const QString& text) override;
  KeyUse UseKey(Key key) override;
  void LoseFocus() override { ShowList(false); }

  void Clear();
  int Add(const QString& text);
  int Selection() const;
  void Select(int index);
  void ShowList(bool shown);
  bool IsListShown() const;

 private:
  int SortedPlace(const QString& text) const;
  void Choose(int index);
  void FollowFont() override;
  void Place(const QRect& place) override;

  void showPopup() override { ShowList(true); }
  void hidePopup() override {}
  void mousePressEvent(QMouseEvent*) override { ShowList(true); }
  void wheelEvent(QWheelEvent*) override {}
  void paintEvent(QPaintEvent* event) override;

  QRect place_with_list_;
};

}  // namespace wexa
