#pragma once

#include <cstdint>

namespace wexa {

// The numbers are those of the night map style in the display settings.
enum class MapColourMode { kNormal = 0, kInverted = 1, kNight = 2, kDarkened = 3 };

// A 5-6-5 pixel whose lowest green bit marks it as not yet filled by any map.
using MapPixel = std::uint16_t;
inline constexpr MapPixel kEmptyPixelBit = 0x20;

constexpr MapPixel PackPixel(int red, int green, int blue) {
  return static_cast<MapPixel>((red >> 3) << 11 | (green >> 3) << 6 | blue >> 3);
}

MapPixel ConvertPixel(int red, int green, int blue, MapColourMode mode);

// Converts `count` red, green, blue triples.
void ConvertPixels(const std::uint8_t* rgb, int count, MapColourMode mode, MapPixel* pixels);

}  // namespace wexa
