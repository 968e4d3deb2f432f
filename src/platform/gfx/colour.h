/*
 * Holds colours with eight bits a channel and converts them to and from the display's 16-bit
 * pixels.
 */
#pragma once

#include <cstdint>

namespace wexa {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr Colour Inverted() const {
    return {static_cast<std::uint8_t>(~red), static_cast<std::uint8_t>(~green),
            static_cast<std::uint8_t>(~blue)};
  }
  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

// The display's pixel: red in bits 15-11, green in bits 10-5, blue in bits 4-0.
using Pixel = std::uint16_t;

constexpr Pixel ToPixel(Colour colour) {
  // The low bits are dropped, not rounded: a red of 7 becomes 0.
  return static_cast<Pixel>((colour.red >> 3) << 11 | (colour.green >> 2) << 5 | colour.blue >> 3);
}

constexpr Colour ToColour(Pixel pixel) {
  const int red = pixel >> 11;
  const int green = pixel >> 5 & 0x3F;
  const int blue = pixel & 0x1F;
  // The top bits are repeated below, so that 31 widens to 255 and not 248; ToPixel gives the same
  // pixel back.
  return {static_cast<std::uint8_t>(red << 3 | red >> 2),
          static_cast<std::uint8_t>(green << 2 | green >> 4),
          static_cast<std::uint8_t>(blue << 3 | blue >> 2)};
}

}  // namespace wexa
