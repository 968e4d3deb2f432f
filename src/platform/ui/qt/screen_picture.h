#pragma once

#include <QImage>
#include <QRegion>

#include "platform/gfx/bitmap.h"

class QPainter;

namespace wexa {

// What the screen shows of a window's 16-bit picture: the same picture in the screen's own format,
// brought up to date on the UI thread only where the picture has changed, so that a paint is a
// plain copy and an unchanged frame costs the screen nothing.
class ScreenPicture {
 public:
  // The parts of `picture` that differ from what is shown, which is then `picture`. Empty when
  // nothing has changed; the whole of it after a change of size.
  QRegion Follow(const Bitmap& picture);

  // The format of the pictures that the screen is painted from. A change converts what is shown.
  void UseFormat(QImage::Format format);
  // That of the picture that the painter paints on, when it is one.
  void UseFormatOf(QPainter& painter);
  const QImage& Image() const { return image_; }

  // Puts what is shown within `region` where the painter paints it: a plain copy of the rows
  // into the screen's picture when it can, since Qt would hand a region of several rectangles to
  // its thread pool in slices.
  void Paint(QPainter& painter, const QRegion& region) const;

 private:
  void Convert(const Bitmap& picture, const QRect& area);

  QImage::Format format_ = QImage::Format_RGB32;
  Bitmap shown_;
  QImage image_;
};

}  // namespace wexa
