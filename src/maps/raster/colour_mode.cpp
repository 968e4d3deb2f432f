#include "maps/raster/colour_mode.h"

#include <algorithm>
#include <cstdlib>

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

}  // namespace

void ConvertPixels(const std::uint8_t* rgb, int count, MapColourMode mode, MapPixel* pixels) {
  switch (mode) {
    case MapColourMode::kInverted: return ConvertAll<Inverted>(rgb, count, pixels);
    case MapColourMode::kNight: return ConvertAll<AtNight>(rgb, count, pixels);
    case MapColourMode::kDarkened: return ConvertAll<Darkened>(rgb, count, pixels);
    default: return ConvertAll<PackPixel>(rgb, count, pixels);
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
