#pragma once

#include <QFocusEvent>
#include <QWidget>
#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"

namespace wexa {

class DialogPane;

enum class KeyUse {
  kUsed,
  kForQt,    // Qt's widget is to get it
  kNotMine,  // the dialog may have it
};

// What every control has, whichever of Qt's widgets it is.
class ControlWidget {
 public:
  ControlWidget(DialogPane& dialog, const ControlTemplate& layout)
      : dialog_(dialog), id_(layout.id), kind_(layout.kind), style_(layout.style) {}
  virtual ~ControlWidget() = default;

  virtual QWidget& Widget() = 0;
  DialogPane& Owner() const { return dialog_; }
  int Id() const { return id_; }
  ControlKind Kind() const { return kind_; }
  bool Has(ControlStyle style) const { return (style_ & style) != 0; }

  virtual QString Text() const { return {}; }
  virtual void SetText(const QString&) {}
  virtual bool ClipsCaption() const { return false; }
  void SetFont(const Font& font);

  // `place` holds for a dialog of size `dialog`, and is stretched along with it.
  void Design(const QRect& place, QSize dialog);
  void FollowDialogSize();

  bool TakesFocus();
  bool IsFocused() const;
  virtual KeyUse UseKey(Key) { return KeyUse::kNotMine; }
  virtual void LoseFocus() {}

  // Tells the dialog, under this control's id.
  bool Notify(WindowEvent event);

 protected:
  const QFont& LargestFont() const { return font_; }
  Qt::Alignment Alignment() const;
  QColor InkColour();
  void NoteFocus();
  virtual void FollowFont() {}
  virtual void Place(const QRect& place) { Widget().setGeometry(place); }

 private:
  DialogPane& dialog_;
  const int id_;
  const ControlKind kind_;
  const std::uint32_t style_;
  QFont font_;
  QRect design_place_;
  QSize design_size_;
};

// Makes a control of one of Qt's widgets.
template <typename QtWidget, typename Base = ControlWidget>
class ControlOf : public QtWidget, public Base {
 public:
  ControlOf(QWidget& parent, DialogPane& dialog, const ControlTemplate& layout)
      : QtWidget(&parent), Base(dialog, layout) {}

  QWidget& Widget() final { return *this; }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QtWidget::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason) this->NoteFocus();
  }
};

ControlWidget* FindControlWidget(const Control& handle);

// Null when the handle names no control of this type.
template <typename Type = ControlWidget>
Type* Behind(const Control& handle) {
  return dynamic_cast<Type*>(FindControlWidget(handle));
}

std::unique_ptr<ControlWidget> MakeControl(DialogPane& dialog, const ControlTemplate& layout,
                                           int radio_group);

}  // namespace wexa
