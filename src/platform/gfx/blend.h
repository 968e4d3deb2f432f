#pragma once

#include <cstdint>

#include "platform/gfx/colour.h"

namespace wexa {

// `over` laid on `under` with an opacity of 0 to 255, all three channels in one multiplication.
constexpr Pixel Blend(Pixel under, Pixel over, std::uint32_t opacity) {
  constexpr std::uint32_t kChannels = 0x07E0F81F;
  const auto spread = [](std::uint32_t pixel) { return (pixel | pixel << 16) & kChannels; };
  const std::uint32_t weight = (opacity + 4) >> 3;
  const std::uint32_t mixed =
      (spread(over) * weight + spread(under) * (32 - weight)) >> 5 & kChannels;
  return static_cast<Pixel>(mixed | mixed >> 16);
}

}  // namespace wexa
