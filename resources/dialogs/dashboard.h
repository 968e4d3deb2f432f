#pragma once

#include "resources/dialogs/form.h"

namespace wexa::dashboard {

// Holds the keypad's focus on behalf of the cells, which are drawn.
inline constexpr int kCells = kIconBox;

inline constexpr auto kControls = form::Controls({
    form::BackButton(),
    form::IconBoxAt(0, 0),
});

inline constexpr DialogTemplate kPortrait{196, L"Dashboard", 136, 150, kControls};

}  // namespace wexa::dashboard
