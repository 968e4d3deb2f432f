/*
 * Builds Qt mouse and key events and sends them straight to the window of the current screen,
 * which must exist.
 */
#include "support/ui_input.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include "platform/ui/qt/screen_widget.h"

namespace wexa {

void InjectPen(QEvent::Type type, QPoint spot) {
  QWindow* window = ScreenWidget::Current()->windowHandle();
  // No button causes a move, yet the left one is reported as held, which makes the move part of a
  // drag; after a release none is held.
  QMouseEvent event(type, spot, spot, window->mapToGlobal(spot),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
  QCoreApplication::sendEvent(window, &event);
}

void InjectKey(QEvent::Type type, int code, const QString& text, Qt::KeyboardModifiers held) {
  QKeyEvent event(type, code, held, text);
  QCoreApplication::sendEvent(ScreenWidget::Current()->windowHandle(), &event);
}

}  // namespace wexa
