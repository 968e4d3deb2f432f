/*
 * Draws a title strip with an ok button and a strip with two soft keys, and turns pen releases on
 * them into actions. Serve stores a window handle, and the pane is looked up through it at each
 * paint, so a handle that finds no pane leaves a bare bar. The title bar presses ok on the pane
 * itself, while the soft key bar hands the chosen side to its callback.
 */
#include "platform/ui/qt/bars.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/fitted_text.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/theme.h"

namespace wexa {
namespace {

using theme::Scaled;

constexpr QColor kBarOutline{0x6F, 0x88, 0xA8};

QFont BarFont() { return theme::ToQtFont({0, Scaled(14), true}); }

}  // namespace

void TitleBar::Serve(Window window) {
  window_ = window;
  update();
}

QRect TitleBar::OkRect() const { return {width() - Scaled(44), 0, Scaled(44), height()}; }

void TitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme::kBar);
  const Pane* pane = Pane::Find(window_);
  if (!pane) return;
  DrawShrunkLine(painter, rect().adjusted(Scaled(7), 0, -OkRect().width(), 0), pane->Title(),
                 BarFont(), theme::kPaper);
  const QRect ok = OkRect().adjusted(Scaled(5), Scaled(4), -Scaled(4), -Scaled(4));
  theme::DrawBox(painter, ok, pressed_ ? theme::kAccent : theme::kBar.lighter(145), kBarOutline, 1);
  DrawShrunkLine(painter, ok, "ok", BarFont(), theme::kPaper, Qt::AlignHCenter);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton && OkRect().contains(event->pos());
  update();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
  update();
  // The exchange stands first so that a release anywhere ends the press; ok counts when both press
  // and release fall on it. The update above merely schedules a paint, which therefore sees the
  // cleared flag.
  if (!std::exchange(pressed_, false) || !OkRect().contains(event->pos())) return;
  Pane* pane = Pane::Find(window_);
  if (pane && pane->IsInFront()) pane->PressOk();
}

void SoftKeyBar::Serve(Window window) {
  window_ = window;
  update();
}

QRect SoftKeyBar::KeyRect(Side side) const {
  // Halves are rounded down: at a width of 481 the keys cover columns 0 to 239 and 240 to 479. A
  // release on column 480 counts as the right key, since it is not on the left one.
  return {side == Side::kLeft ? 0 : width() / 2, 0, width() / 2, height()};
}

void SoftKeyBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme::kBar);
  painter.fillRect(width() / 2, Scaled(6), 1, height() - 2 * Scaled(6), kBarOutline);
  const Pane* pane = Pane::Find(window_);
  if (!pane || !pane->MenuBar()) return;
  for (const Side side : {Side::kLeft, Side::kRight}) {
    const SoftKey& key = KeyOn(side, *pane->MenuBar());
    const QColor ink = pane->IsMenuItemEnabled(key.command) ? theme::kPaper : kBarOutline;
    QRect box = KeyRect(side).adjusted(Scaled(4), 0, -Scaled(4), 0);
    // A key that opens a menu gives up room on its right for the chevron, so the text is centred
    // in what remains.
    if (!key.items.empty()) {
      box.setRight(box.right() - Scaled(12));
      theme::DrawChevron(painter, QPoint(box.right() + Scaled(5), height() / 2), Qt::UpArrow, ink);
    }
    DrawShrunkLine(painter, box, ToQt(key.text), BarFont(), ink, Qt::AlignHCenter);
  }
}

void SoftKeyBar::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that took the press, even when the pen has left it, hence
  // the check of the position.
  if (event->button() != Qt::LeftButton || !rect().contains(event->pos())) return;
  on_press_(KeyRect(Side::kLeft).contains(event->pos()) ? Side::kLeft : Side::kRight);
}

}  // namespace wexa
