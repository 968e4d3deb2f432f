#pragma once

#include "platform/ui/qt/control_widget.h"
#include "platform/ui/qt/fitted_text.h"

namespace wexa {

// The dialog's own drawing shows through a label, and the pen passes through it.
class LabelWidget : public ControlOf<QWidget> {
 public:
  LabelWidget(DialogPane& dialog, const ControlTemplate& layout);

  QString Text() const override { return text_; }
  void SetText(const QString& text) override;
  bool ClipsCaption() const override { return !Caption().Fits(); }

 protected:
  virtual FittedText Caption() const { return {text_, LargestFont(), rect()}; }
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

class GroupBoxWidget : public LabelWidget {
 public:
  GroupBoxWidget(DialogPane& dialog, const ControlTemplate& layout);

 private:
  QRect CaptionRect() const;
  FittedText Caption() const override { return {Text(), LargestFont(), CaptionRect()}; }
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace wexa
