/*
 * Declares a statistics tree with Back and Display, the latter being the default button.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::statistics {

enum : int { kDisplay = 2, kTree = 1166 };

inline constexpr auto kControls = form::Controls({
    form::Tree(kTree),
    form::BackButton(),
    form::Button(kDisplay, L"Display", {}, kDefaultButton),
});

inline constexpr DialogTemplate kPortrait{140, L"Statistics", 136, 150, kControls};

}  // namespace wexa::statistics
