#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/gfx/colour.h"
#include "platform/gfx/geometry.h"

namespace wexa {

// Sets `count` pixels from `first` on. A fill of a plain loop is done a pixel at a time; this one
// is done sixteen at a time in vectors.
inline void FillPixels(Pixel* first, std::ptrdiff_t count, Pixel value) {
  constexpr int kBlock = 16;
  std::ptrdiff_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    for (int k = 0; k < kBlock; ++k) first[i + k] = value;
  }
  for (; i < count; ++i) first[i] = value;
}

// A picture in the display's 16-bit form. Rows run from the top down, without padding.
class Bitmap {
 public:
  Bitmap() = default;
  // A side below zero counts as zero.
  explicit Bitmap(PixelSize size, Colour fill = kWhite);

  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  PixelSize Size() const { return size_; }
  PixelRect Bounds() const { return PixelRect::At({}, size_); }
  bool IsEmpty() const { return pixels_.empty(); }

  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }
  Pixel* Row(int y) { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
  const Pixel* Row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
  // The point must lie inside. Compare the result with ToPixel(colour).
  Pixel At(PixelPoint point) const { return Row(point.y)[point.x]; }

  // The part of the picture that lies inside `area`.
  Bitmap Cropped(const PixelRect& area) const;

  bool operator==(const Bitmap&) const = default;

 private:
  PixelSize size_;
  std::vector<Pixel> pixels_;
};

}  // namespace wexa
