#pragma once

#include <array>

#include "core/data/colour_word.h"
#include "platform/gfx/colour.h"

namespace wexa {

// The colour picker offers the entries before these two.
inline constexpr int kGpsPointColourIndex = 21;
inline constexpr int kExternalPowerColourIndex = 22;

// The colours of points and track styles. Each paint rewrites the GPS point's entry for day or
// night, so the table belongs to the UI thread.
inline std::array<Colour, kColourCount> ColourTable = {{
    {160, 160, 160}, {255, 160, 160}, {255, 255, 160}, {0, 255, 160}, {160, 255, 255},
    {160, 160, 255}, {255, 160, 255}, {96, 96, 96},    {255, 0, 0},   {255, 255, 0},
    {0, 255, 0},     {0, 255, 255},   {0, 0, 255},     {255, 0, 255}, {64, 64, 64},
    {128, 0, 0},     {128, 128, 0},   {0, 128, 0},     {0, 128, 128}, {0, 0, 128},
    {128, 0, 128},   {255, 0, 0},     {0, 0, 160},
}};

// The colour of a style or of a bare colour index. Any value is safe.
inline Colour ColourOf(ColourWord style) {
  return ColourTable[ClampColourIndex(ColourIndexOf(style))];
}

}  // namespace wexa
