#include "maps/raster/colour_mode.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace wexa {
namespace {

constexpr int kDarkenBy = 40;
constexpr int kGreyTolerance = 29;

MapPixel Inverted(int red, int green, int blue) {
  return PackPixel(255 - red, 255 - green, 255 - blue);
}

MapPixel Darkened(int red, int green, int blue) {
  const auto darken = [](int channel) { return std::max(channel - kDarkenBy, 0); };
  return PackPixel(darken(red), darken(green), darken(blue));
}

// Paper and grey turn dark, while roads, water and woods keep their hue.
MapPixel AtNight(int red, int green, int blue) {
  const int mean = (red + green + blue) / 3;
  const int spread =
      std::max({std::abs(red - mean), std::abs(green - mean), std::abs(blue - mean)});
  return spread > kGreyTolerance ? Darkened(red, green, blue) : Inverted(red, green, blue);
}

template <MapPixel Convert(int, int, int)>
void ConvertAll(const std::uint8_t* rgb, int count, MapPixel* pixels) {
  for (int i = 0; i < count; ++i, rgb += 3) pixels[i] = Convert(rgb[0], rgb[1], rgb[2]);
}

// The compiler packs several pixels at once, but only from a fixed number of whole words. The last
// word of a block reaches into the next pixel, so the end of the row is done one by one.
void PackAll(const std::uint8_t* rgb, int count, MapPixel* pixels) {
  static_assert(std::endian::native == std::endian::little);
  constexpr int kBlock = 16;
  for (; count > kBlock; count -= kBlock, rgb += 3 * kBlock, pixels += kBlock) {
    std::uint32_t words[kBlock];
#pragma GCC unroll 16
    for (int i = 0; i < kBlock; ++i) std::memcpy(&words[i], rgb + 3 * i, sizeof words[i]);
    for (int i = 0; i < kBlock; ++i) {
      pixels[i] = PackPixel(words[i] & 0xFF, words[i] >> 8 & 0xFF, words[i] >> 16 & 0xFF);
    }
  }
  ConvertAll<PackPixel>(rgb, count, pixels);
}

}  // namespace

void ConvertPixels(const std::uint8_t* rgb, int count, MapColourMode mode, MapPixel* pixels) {
  switch (mode) {
    case MapColourMode::kInverted: return ConvertAll<Inverted>(rgb, count, pixels);
    case MapColourMode::kNight: return ConvertAll<AtNight>(rgb, count, pixels);
    case MapColourMode::kDarkened: return ConvertAll<Darkened>(rgb, count, pixels);
    default: return PackAll(rgb, count, pixels);
  }
}

MapPixel ConvertPixel(int red, int green, int blue, MapColourMode mode) {
  const std::uint8_t rgb[] = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                              static_cast<std::uint8_t>(blue)};
  MapPixel pixel = 0;
  ConvertPixels(rgb, 1, mode, &pixel);
  return pixel;
}

}  // namespace wexa
