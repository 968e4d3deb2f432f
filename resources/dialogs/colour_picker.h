#pragma once

#include "resources/dialogs/form.h"

namespace wexa::colour_picker {

enum : int { kHeading = 1333, kThicknessList = 1351, kThicknessLabel = 1352 };

// The swatches are drawn.
inline constexpr auto kControls = form::Controls({
    form::Label(kHeading, L"Select a color", {12, 4, 111, 12}, kCentred),
    form::Label(kThicknessLabel, L"Line thickness", {}, kCentred),
    form::OkButton(),
    form::CancelButton(),
    form::DropList(kThicknessList),
});

inline constexpr DialogTemplate kPortrait{127, L"Select a color", 135, 102, kControls};

}  // namespace wexa::colour_picker
