/*
 * Fills, copies and mixes pixels in the target bitmap. Areas are first cut to what lies inside, so
 * the row loops run without bounds checks. Blit copies rows as they are, while DrawImage looks up
 * a picture and passes it to DrawPicture, which mixes it in pixel by pixel.
 */
#include "platform/gfx/canvas.h"

#include <algorithm>

#include "platform/gfx/clipping.h"
#include "platform/gfx/image_list.h"

namespace wexa {
namespace {

// The colour channels must already be scaled by the alpha in the top byte, or the sum could pass
// 255 and wrap. With alpha 128, red 128 over red 255 gives 128 + 255 * 127 / 255 = 255.
Pixel Composite(Pixel under, std::uint32_t premultiplied) {
  const std::uint32_t showing = 255 - (premultiplied >> 24);
  const auto channel = [&](int shift, std::uint32_t below) {
    return static_cast<std::uint8_t>((premultiplied >> shift & 0xFF) + below * showing / 255);
  };
  const Colour below = ToColour(under);
  return ToPixel({channel(16, below.red), channel(8, below.green), channel(0, below.blue)});
}

}  // namespace

void Canvas::Fill(const PixelRect& area, Colour colour) {
  const PixelRect inside = area.Intersection(Bounds());
  if (inside.IsEmpty()) return;
  Pixel* const first = target_->Row(inside.top) + inside.left;
  FillPixels(first, inside.Width(), ToPixel(colour));
  // The first row is the pattern for those below.
  for (int y = inside.top + 1; y < inside.bottom; ++y) {
    std::copy_n(first, inside.Width(), target_->Row(y) + inside.left);
  }
}

void Canvas::SetPixel(PixelPoint point, Colour colour) {
  if (Bounds().Contains(point)) target_->Row(point.y)[point.x] = ToPixel(colour);
}

void Canvas::Blit(const Bitmap& source, PixelPoint top_left) {
  Blit(source, source.Bounds(), top_left);
}

void Canvas::Blit(const Bitmap& source, const PixelRect& source_area, PixelPoint top_left) {
  // Copying a bitmap onto itself could overwrite rows before they are read, so it reads from a
  // copy.
  if (&source == target_) return Blit(Bitmap(source), source_area, top_left);
  const PixelRect placed = ClipPlacement(top_left, source_area.Size(), Bounds());
  if (placed.IsEmpty()) return;
  // Leads from target to source: an area starting at x 10 and placed at x 4 gives 6.
  const PixelPoint shift = source_area.TopLeft() - top_left;
  // The source area may reach past the source, and those target pixels stay untouched.
  const PixelRect read = placed.Moved(shift.x, shift.y).Intersection(source.Bounds());
  if (read.IsEmpty()) return;
  for (int y = read.top; y < read.bottom; ++y) {
    std::copy_n(source.Row(y) + read.left, read.Width(),
                target_->Row(y - shift.y) + (read.left - shift.x));
  }
}

void Canvas::DrawPicture(const Picture& picture, PixelPoint top_left) {
  const PixelRect placed = ClipPlacement(top_left, picture.size, Bounds());
  if (placed.IsEmpty()) return;
  for (int y = placed.top; y < placed.bottom; ++y) {
    const std::uint32_t* source =
        picture.pixels.data() + std::ptrdiff_t{y - top_left.y} * picture.size.width;
    Pixel* row = target_->Row(y);
    for (int x = placed.left; x < placed.right; ++x) {
      // A value of 0 is wholly transparent and would change nothing.
      if (const std::uint32_t over = source[x - top_left.x]) row[x] = Composite(row[x], over);
    }
  }
}

void Canvas::DrawImage(const ImageList& images, int index, PixelPoint top_left) {
  if (const Picture* image = images.Find(index)) DrawPicture(*image, top_left);
}

}  // namespace wexa
