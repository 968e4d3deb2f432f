/*
 * Declares a short menu that disables the drift alarm or turns the display off; positions are not
 * set here.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::quick_menu {

enum : int { kTurnDisplayOff = 5, kDisableDriftAlarm = 1288 };

inline constexpr auto kControls = form::Controls({
    form::Button(kDisableDriftAlarm, L"Disable drift alarm"),
    form::Button(kTurnDisplayOff, L"Turn display off"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{225, L"Menu", 138, 116, kControls};

}  // namespace wexa::quick_menu
