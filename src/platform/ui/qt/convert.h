#pragma once

#include <QRect>
#include <QString>
#include <string_view>

#include "platform/gfx/geometry.h"

// This folder holds the widgets behind the handles of platform/ui, and is private to that layer.
namespace wexa {

inline QString ToQt(std::wstring_view text) {
  return QString::fromWCharArray(text.data(), std::ssize(text));
}
// Qt lets line breaks be pasted into a field of one line, and shows them as blanks.
inline QString AsOneLine(QString text) { return text.replace('\r', ' ').replace('\n', ' '); }

inline QPoint ToQt(PixelPoint point) { return {point.x, point.y}; }
inline QSize ToQt(PixelSize size) { return {size.width, size.height}; }
inline QRect ToQt(const PixelRect& rect) { return {ToQt(rect.TopLeft()), ToQt(rect.Size())}; }

inline PixelPoint FromQt(QPoint point) { return {point.x(), point.y()}; }
inline PixelSize FromQt(QSize size) { return {size.width(), size.height()}; }
inline PixelRect FromQt(const QRect& rect) {
  return PixelRect::At(FromQt(rect.topLeft()), FromQt(rect.size()));
}

}  // namespace wexa
