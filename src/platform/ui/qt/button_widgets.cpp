/*
 * Draws push buttons, check boxes and radio buttons and carries out their presses. A click and the
 * Enter or Space key both end in the virtual Activate, which sends the dialog a command; a check
 * box or radio button first changes its mark there. The mark lives in checked_, not in Qt's own
 * checked state, and painting reads it along with the focus and enabled states.
 */
#include "platform/ui/qt/button_widgets.h"

#include <QPainter>
#include <algorithm>

#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/theme.h"

namespace wexa {
namespace {

using theme::Scaled;

void DrawCheckMark(QPainter& painter, const QRectF& box, QColor colour, bool checked) {
  theme::DrawBox(painter, box, checked ? colour : theme::kPaper, colour, Scaled(1));
  if (!checked) return;
  // Maps fractions of the box to points, using the width both ways as the box is square. For a box
  // at (2, 3) that is 14 wide, at(0.25, 0.52) is (5.5, 10.28).
  const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x, y) * box.width(); };
  painter.setPen(QPen(theme::kPaper, box.width() / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({at(0.25, 0.52), at(0.43, 0.7), at(0.76, 0.32)}));
}

void DrawRadioMark(QPainter& painter, const QRectF& box, QColor colour, bool checked) {
  // The pen straddles the circle, so half its width is taken off to keep the outline inside. A box
  // 15 wide with a pen of 1 gets radius 7, and the ink reaches 7.5.
  const double radius = (box.width() - Scaled(1)) / 2;
  painter.setPen(QPen(colour, Scaled(1)));
  painter.setBrush(theme::kPaper);
  painter.drawEllipse(box.center(), radius, radius);
  painter.setBrush(colour);
  if (checked) painter.drawEllipse(box.center(), radius / 2, radius / 2);
}

}  // namespace

ButtonWidget::ButtonWidget(DialogPane& dialog, const ControlTemplate& layout)
    : ControlOf(dialog, dialog, layout) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, [this] {
    // A click on a dialog that is not in front is dropped here; UseKey makes no such check.
    if (Owner().IsInFront()) Activate();
  });
}

void ButtonWidget::SetText(const QString& text) {
  text_ = text;
  // Qt's own text stays unset, so the name for accessibility tools has to be given separately.
  setAccessibleName(text);
  update();
}

KeyUse ButtonWidget::UseKey(Key key) {
  if (key != Key::kEnter && key != Key::kSpace) return KeyUse::kNotMine;
  Activate();
  return KeyUse::kUsed;
}

// Buttons are often laid edge to edge; the gap between their faces still takes the pen.
QRect PushButtonWidget::FaceRect() const {
  const int gap = std::min(width(), height()) >= Scaled(28) ? Scaled(2) : Scaled(0.5);
  return rect().adjusted(gap, gap, -gap, -gap);
}

QRect PushButtonWidget::CaptionRect() const {
  const int padding = width() >= Scaled(100) ? Scaled(5) : Scaled(2);
  return FaceRect().adjusted(padding, 1, -padding, -1);
}

void PushButtonWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor face = isDown() ? theme::kAccent : IsFocused() ? theme::kAccentTint : theme::kFace;
  theme::DrawField(painter, FaceRect(), face, isEnabled(), IsFocused());
  Caption().Draw(painter, isDown() ? theme::kPaper : InkColour(), Qt::AlignHCenter);
}

// Changes the mark without telling the dialog. Checking a radio button clears its group within the
// dialog, while clearing one leaves the others alone, so a group may have none checked.
void CheckWidget::SetChecked(bool checked) {
  if (checked && IsRadio()) {
    for (const auto& control : Owner().Controls()) {
      auto* other = dynamic_cast<CheckWidget*>(control.get());
      // This also meets the button itself, so checked_ must be set after the loop. The inner call
      // passes false and skips the loop, which ends the recursion.
      if (other && other->IsRadio() && other->radio_group_ == radio_group_)
        other->SetChecked(false);
    }
  }
  checked_ = checked;
  update();
}

void CheckWidget::Activate() {
  // A radio button stays checked when pressed again, and still notifies. The mark changes before
  // the command goes out, so its handler reads the new state.
  SetChecked(IsRadio() || !checked_);
  ButtonWidget::Activate();
}

QRect CheckWidget::MarkRect() const {
  // The mark is as tall as a line of text, less a little, but leaves a pixel above and below in a
  // low control. With a font height of 17, Scaled(1) at 1 and a height of 14, the side is 12 and
  // the top is 1.
  const int side = std::min(fontMetrics().height() - Scaled(1), height() - 2);
  return {Scaled(1), (height() - side) / 2, side, side};
}

QRect CheckWidget::CaptionRect() const {
  return rect().adjusted(MarkRect().right() + Scaled(4), 0, 0, 0);
}

void CheckWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (IsFocused()) theme::DrawBox(painter, rect(), theme::kAccentTint, theme::kAccentTint, 1);
  // Disabled wins over checked and focused.
  const QColor colour = !isEnabled()              ? theme::kFaintOutline.darker(110)
                        : checked_ || IsFocused() ? theme::kAccent
                                                  : theme::kOutline.darker(130);
  (IsRadio() ? DrawRadioMark : DrawCheckMark)(painter, MarkRect(), colour, checked_);
  Caption().Draw(painter, InkColour());
}

}  // namespace wexa
