#include "platform/ui/qt/label_widgets.h"

#include <QPainter>

#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/theme.h"

namespace wexa {

LabelWidget::LabelWidget(DialogPane& dialog, const ControlTemplate& layout)
    : ControlOf(dialog, dialog, layout) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LabelWidget::SetText(const QString& text) {
  text_ = text;
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Caption().Draw(painter, InkColour(), Alignment());
}

GroupBoxWidget::GroupBoxWidget(DialogPane& dialog, const ControlTemplate& layout)
    : LabelWidget(dialog, layout) {
  lower();
}

QRect GroupBoxWidget::CaptionRect() const {
  const int indent = theme::Scaled(7);
  return {indent, 0, width() - 2 * indent, fontMetrics().height()};
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const FittedText caption = Caption();
  QRect gap = CaptionRect();
  gap.setWidth(caption.Width());
  if (!Text().isEmpty()) {
    painter.setClipRegion(QRegion(rect()) -
                          gap.adjusted(-theme::Scaled(3), 0, theme::Scaled(3), 0));
  }
  theme::DrawBox(painter, rect().adjusted(0, gap.height() / 2, 0, 0), Qt::transparent,
                 theme::kOutline, 1);
  painter.setClipping(false);
  caption.Draw(painter, isEnabled() ? theme::kAccent : theme::kFaintInk);
}

}  // namespace wexa
