#pragma once

#include "resources/dialogs/form.h"

namespace wexa::address_list {

enum : int { kShow = 1388, kTree = 1389, kAddPoint = 1390 };

inline constexpr auto kControls = form::Controls({
    form::Tree(kTree),
    form::Button(kShow, L"Show"),
    form::Button(kAddPoint, L"Add Point"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{248, L"List of addresses", 106, 81, kControls};

}  // namespace wexa::address_list
