#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>

// Pen and keys enter where the host's own do: at the screen's window. On the UI thread.
namespace wexa {

// `type` is a press, a move or a release; `spot` is on the screen.
void InjectPen(QEvent::Type type, QPoint spot);
// `type` is a press or a release.
void InjectKey(QEvent::Type type, int code, const QString& text, Qt::KeyboardModifiers held);

}  // namespace wexa
