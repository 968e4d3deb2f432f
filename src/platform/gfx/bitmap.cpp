/*
 * Allocates a picture filled with one colour, and cuts parts out of it by blitting through a
 * canvas.
 */
#include "platform/gfx/bitmap.h"

#include <algorithm>

#include "platform/gfx/canvas.h"

namespace wexa {

// The pixel count uses the clamped size_, so size_ must stay declared before pixels_.
Bitmap::Bitmap(PixelSize size, Colour fill)
    : size_{std::max(size.width, 0), std::max(size.height, 0)},
      pixels_(static_cast<std::size_t>(size_.width) * size_.height, ToPixel(fill)) {}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
  const PixelRect inside = area.Intersection(Bounds());
  if (inside.IsEmpty()) return {};
  Bitmap part(inside.Size());
  Canvas(part).Blit(*this, inside, {});
  return part;
}

}  // namespace wexa
