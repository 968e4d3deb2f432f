#pragma once

#include "resources/dialogs/form.h"

namespace wexa::favourites_menu {

inline constexpr int kSlotButtons[] = {1103, 1104, 1105, 1106, 1108};

inline constexpr auto kControls = form::Controls({
    form::Button(kSlotButtons[0], L""),
    form::Button(kSlotButtons[1], L""),
    form::Button(kSlotButtons[2], L""),
    form::Button(kSlotButtons[3], L""),
    form::Button(kSlotButtons[4], L""),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{184, L"Export", 136, 108, kControls};

}  // namespace wexa::favourites_menu
