/*
 * Declares the buttons of a dialog on a shared base that holds the caption and the ways to press.
 * A derived class says where its caption goes, through CaptionRect, and paints itself.
 */
#pragma once

#include <QAbstractButton>

#include "platform/ui/qt/control_widget.h"
#include "platform/ui/qt/fitted_text.h"

namespace wexa {

class ButtonWidget : public ControlOf<QAbstractButton> {
 public:
  ButtonWidget(DialogPane& dialog, const ControlTemplate& layout);

  QString Text() const override { return text_; }
  void SetText(const QString& text) override;
  bool ClipsCaption() const override { return !Caption().Fits(); }
  KeyUse UseKey(Key key) override;

 protected:
  virtual QRect CaptionRect() const = 0;
  // Built anew from the present size and font, so ClipsCaption and painting agree after either
  // changes.
  FittedText Caption() const { return {text_, LargestFont(), CaptionRect()}; }
  // An override must call this one too, or the dialog never hears of the press.
  virtual void Activate() { Notify({WindowEvent::kCommand}); }

 private:
  QString text_;  // Qt would take an '&' in it for a shortcut
};

class PushButtonWidget : public ButtonWidget {
 public:
  using ButtonWidget::ButtonWidget;

 private:
  QRect FaceRect() const;
  QRect CaptionRect() const override;
  void paintEvent(QPaintEvent* event) override;
};

// A check box or a radio button.
class CheckWidget : public ButtonWidget {
 public:
  CheckWidget(DialogPane& dialog, const ControlTemplate& layout, int radio_group)
      : ButtonWidget(dialog, layout), radio_group_(radio_group) {}

  bool IsChecked() const { return checked_; }
  void SetChecked(bool checked);

 private:
  bool IsRadio() const { return Kind() == ControlKind::kRadioButton; }
  QRect MarkRect() const;
  QRect CaptionRect() const override;
  void Activate() override;
  void paintEvent(QPaintEvent* event) override;

  // Compared among radio buttons of one dialog; a check box carries it unused.
  const int radio_group_;
  bool checked_ = false;
};

}  // namespace wexa
