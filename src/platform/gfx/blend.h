#pragma once

#include <cstdint>
#include <cstring>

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

// Eight pixels at a time, and as many bytes of their opacities or coverage.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));
constexpr int kLanes = sizeof(Lanes) / sizeof(Pixel);

// Mixes `count` pixels with their `values` eight at a time, as `mix(under, values)` gives them.
// Where `room` pixels of the row follow on, the last few go eight at a time too, those beyond the
// count given values of 0, which must leave them as they were. Returns where the pixels that are
// left to mix one by one begin.
template <typename Mix>
int MixInLanes(Pixel* pixels, const std::uint8_t* values, int count, int room, const Mix& mix) {
  int x = 0;
  for (; x < count; x += kLanes) {
    const int left = count - x;
    if (left < kLanes && room - x < kLanes) break;
    Lanes under;
    Bytes bytes;
    std::memcpy(&under, pixels + x, sizeof under);
    std::memcpy(&bytes, values + x, sizeof bytes);
    Lanes widened = __builtin_convertvector(bytes, Lanes);
    if (left < kLanes) {
      constexpr Lanes kLane = {0, 1, 2, 3, 4, 5, 6, 7};
      widened &= reinterpret_cast<Lanes>(kLane < static_cast<std::uint16_t>(left));
    }
    const Lanes mixed = mix(under, widened);
    std::memcpy(pixels + x, &mixed, sizeof mixed);
  }
  return x;
}

}  // namespace wexa
