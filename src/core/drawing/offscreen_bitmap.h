#pragma once

#include "platform/gfx/canvas.h"

namespace wexa {

// A panel that is drawn in memory and then copied to its place, so that it never flickers.
class OffscreenBitmap {
 public:
  OffscreenBitmap() = default;
  OffscreenBitmap(const OffscreenBitmap&) = delete;
  OffscreenBitmap& operator=(const OffscreenBitmap&) = delete;

  // Where the panel lies on its target. The picture is kept unless the size changes.
  void Resize(const PixelRect& area);
  void Clear(bool black) { canvas_.Clear(black ? kBlack : kWhite); }
  void BlitTo(Canvas& target) const { target.Blit(bitmap_, position_); }

  // Draws on the panel, whose top left corner is 0, 0.
  Canvas& GetCanvas() { return canvas_; }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  PixelRect Area() const { return PixelRect::At(position_, bitmap_.Size()); }

 private:
  Bitmap bitmap_;
  Canvas canvas_{bitmap_};
  PixelPoint position_;
};

}  // namespace wexa
