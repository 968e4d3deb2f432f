#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace wexa {

// A caption wrapped, narrowed and shrunk, in that order, until it fits its box.
class FittedText {
 public:
  FittedText(QString text, const QFont& largest, const QRect& box);

  // False when even the smallest legible letters are too large.
  bool Fits() const { return fits_; }
  // The width that the text takes.
  int Width() const { return width_; }
  // Centred vertically.
  void Draw(QPainter& painter, QColor colour, Qt::Alignment alignment = Qt::AlignLeft) const;

 private:
  bool TrySizes(int largest, int smallest, int wrapping);

  QString text_;
  QFont font_;
  QRect box_;
  int wrapping_ = Qt::TextWordWrap;
  int width_ = 0;
  bool overhangs_ = false;
  bool fits_ = false;
};

// The largest font, down to two thirds of `largest`, in which `text` is no wider than `width`.
QFont ShrinkToWidth(const QFont& largest, const QString& text, int width);

// One line of a list or a bar: shrunk, and shortened in the middle if that is not enough.
void DrawShrunkLine(QPainter& painter, const QRect& box, const QString& text, const QFont& largest,
                    QColor colour, Qt::Alignment alignment = Qt::AlignLeft);

}  // namespace wexa
