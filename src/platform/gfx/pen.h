#pragma once

#include "platform/gfx/colour.h"

namespace wexa {

enum class PenStyle { kSolid, kDashed, kNone };

// Draws lines and outlines. Pens and brushes are plain values: there is nothing to release.
struct Pen {
  PenStyle style = PenStyle::kSolid;
  int width = 1;
  Colour colour = kBlack;

  constexpr bool operator==(const Pen&) const = default;
};

// Fills shapes.
struct Brush {
  Colour colour = kWhite;
  bool hollow = false;

  constexpr bool operator==(const Brush&) const = default;
};

inline constexpr Pen kNoPen{.style = PenStyle::kNone};
inline constexpr Brush kNoBrush{.hollow = true};

}  // namespace wexa
