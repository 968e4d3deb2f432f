#include "core/drawing/offscreen_bitmap.h"

namespace wexa {

void OffscreenBitmap::Resize(const PixelRect& area) {
  position_ = area.TopLeft();
  if (area.Size() != bitmap_.Size()) bitmap_ = Bitmap(area.Size());
}

}  // namespace wexa
