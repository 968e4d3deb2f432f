#include "platform/ui/qt/fitted_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/ui/qt/theme.h"

namespace wexa {
namespace {

constexpr int kSmallestLegible = 7;  // pixels to the em, on a 240-pixel screen

}  // namespace

FittedText::FittedText(QString text, const QFont& largest, const QRect& box)
    : text_(std::move(text)), font_(largest), box_(box) {
  const int size = largest.pixelSize();
  const int smallest = std::min(size, theme::Scaled(kSmallestLegible));
  // A path is better broken in the middle of a word than made tiny.
  const int wrapping = text_.contains('\\') ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
  fits_ = text_.isEmpty() || TrySizes(size, size, Qt::TextWordWrap) ||
          TrySizes(size, smallest, wrapping);
}

bool FittedText::TrySizes(int largest, int smallest, int wrapping) {
  wrapping_ = wrapping;
  for (int size = largest; size >= smallest; --size) {
    for (const int stretch : {QFont::Unstretched, QFont::SemiCondensed}) {
      font_.setPixelSize(size);
      font_.setStretch(stretch);
      const QSize needed = QFontMetrics(font_).boundingRect(box_, wrapping, text_).size();
      width_ = needed.width();
      overhangs_ = needed.height() > box_.height();
      // The top of a line's cell is blank, and may stick out.
      if (width_ <= box_.width() && needed.height() - size / 6 <= box_.height()) return true;
    }
  }
  return false;
}

void FittedText::Draw(QPainter& painter, QColor colour, Qt::Alignment alignment) const {
  painter.setFont(font_);
  painter.setPen(colour);
  alignment |= overhangs_ ? Qt::AlignBottom : Qt::AlignVCenter;
  painter.drawText(box_, wrapping_ | Qt::TextDontClip | alignment.toInt(), text_);
}

QFont ShrinkToWidth(const QFont& largest, const QString& text, int width) {
  QFont font = largest;
  const auto too_wide = [&] { return QFontMetrics(font).horizontalAdvance(text) > width; };
  if (too_wide()) font.setStretch(QFont::SemiCondensed);
  while (too_wide() && (font.pixelSize() - 1) * 3 >= largest.pixelSize() * 2) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

void DrawShrunkLine(QPainter& painter, const QRect& box, const QString& text, const QFont& largest,
                    QColor colour, Qt::Alignment alignment) {
  painter.setFont(ShrinkToWidth(largest, text, box.width() - 1));
  painter.setPen(colour);
  painter.drawText(box, Qt::TextSingleLine | (alignment | Qt::AlignVCenter).toInt(),
                   painter.fontMetrics().elidedText(text, Qt::ElideMiddle, box.width()));
}

}  // namespace wexa
