#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace wexa {

// A .wav file of 16-bit mono samples.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int samples_per_second);

}  // namespace wexa
