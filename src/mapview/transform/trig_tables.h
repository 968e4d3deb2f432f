#pragma once

#include <array>

namespace wexa {

// Cosine and sine of 0 to 720 whole degrees: an angle plus a turn needs no reduction.
inline constexpr int kTrigTableSize = 721;

extern const std::array<double, kTrigTableSize> CosTable;
extern const std::array<double, kTrigTableSize> SinTable;
extern const std::array<float, kTrigTableSize> CosTableF;
extern const std::array<float, kTrigTableSize> SinTableF;

}  // namespace wexa
