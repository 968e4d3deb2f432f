#pragma once

#include <QRegion>

#include "platform/gfx/bitmap.h"

class QPainter;

namespace wexa {

// What the screen shows of a window's 16-bit picture. It follows the picture on the UI thread, and
// puts it on the screen in the screen's own format as it paints, so that a frame that changed
// here and there costs only there, and one that did not change costs nothing.
class ScreenPicture {
 public:
  // The parts of `picture` that differ from what is shown, which is then `picture`: boxes close
  // around the pixels that changed, few enough to be cheap to hand on. Empty when nothing has
  // changed; the whole of it after a change of size.
  QRegion Follow(const Bitmap& picture);

  // Puts what is shown within `region` where the painter paints it: widened straight into the
  // screen's picture when it can, since Qt would hand a region of several rectangles to its
  // thread pool in slices.
  void Paint(QPainter& painter, const QRegion& region) const;

 private:
  Bitmap shown_;
};

}  // namespace wexa
