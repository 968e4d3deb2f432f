/*
 * Names the fixed colours, chooses between day and night ones, and wraps the pen cache for the two
 * kinds of pen the layers use.
 */
#pragma once

#include "core/drawing/pens_and_fonts.h"

namespace wexa {

inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kLightRed{255, 112, 112};
inline constexpr Colour kGreen{0, 160, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kLightGrey{208, 208, 208};
inline constexpr Colour kGrey{160, 160, 160};
inline constexpr Colour kDarkGrey{112, 112, 112};

constexpr Colour BackgroundColourFor(bool night) { return night ? kBlack : kWhite; }
constexpr Colour TextColourFor(bool night) { return night ? kLightGrey : kBlack; }
// The GPS red gets lighter at night, against black, while the route's blue below gets darker.
constexpr Colour GpsPointColourFor(bool night) { return night ? kLightRed : kRed; }
constexpr Colour RouteColourFor(bool night) {
  return night ? Colour{0, 0, 160} : Colour{80, 80, 255};
}

constexpr Pen SolidPen(Colour colour, int width = 1) {
  return GetCachedPen(PenStyle::kSolid, width, colour);
}
// Dashed pens are always one pixel wide; a wider line has to be solid.
constexpr Pen DashedPen(Colour colour) { return GetCachedPen(PenStyle::kDashed, 1, colour); }

}  // namespace wexa
