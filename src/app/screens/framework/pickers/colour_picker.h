#pragma once

#include "core/data/colour_word.h"

namespace wexa {

// Tracks that are loaded or imported with this keep the colours of their records.
inline constexpr ColourWord kNoColour = -1;

// What the colour box shows and the colour picker changes.
inline ColourWord ChosenColour = kNoColour;

enum class ColourUse {
  kPoint,
  kLine,  // has a thickness too
};

// True when the user confirmed a colour, which is then in ChosenColour.
bool RunColourPicker(ColourUse use);

}  // namespace wexa
