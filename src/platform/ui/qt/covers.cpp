#include "platform/ui/qt/covers.h"

#include <QPainter>
#include <utility>

#include "platform/gfx/qt_image.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/fitted_text.h"
#include "platform/ui/qt/theme.h"

namespace wexa {

using theme::Scaled;

Backdrop::Backdrop(QWidget& screen) : QWidget(&screen) { hide(); }

QMargins Backdrop::Frame() { return {Scaled(2), Scaled(24), Scaled(2), Scaled(2)}; }

void Backdrop::Surround(const QRect& panel, QString title) {
  panel_ = panel;
  title_ = std::move(title);
  setGeometry(parentWidget()->rect());
  update();
}

void Backdrop::Dim() { Surround({}, {}); }

void Backdrop::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme::kShade);
  if (panel_.isNull()) return;
  const QRect frame = panel_ + Frame();
  theme::DrawBox(painter, frame, theme::kAccent, theme::kAccent, 1);
  const QRect caption(frame.left() + Scaled(8), frame.top(), frame.width() - Scaled(16),
                      Frame().top());
  DrawShrunkLine(painter, caption, title_, theme::ToQtFont({0, Scaled(14), true}), theme::kPaper);
}

Overlay::Overlay(QWidget& screen) : QWidget(&screen) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Overlay::Show(Bitmap picture, PixelPoint top_left) {
  picture_ = std::move(picture);
  setGeometry(ToQt(PixelRect::At(top_left, picture_.Size())));
  show();
  raise();
  update();
}

void Overlay::paintEvent(QPaintEvent*) {
  QPainter(this).drawImage(0, 0, AsImage(std::as_const(picture_)));
}

}  // namespace wexa
