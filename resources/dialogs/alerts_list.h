#pragma once

#include "resources/dialogs/form.h"

namespace wexa::alerts_list {

enum : int { kTree = 1121, kDelete = 1122, kUpdate = 1123, kNew = 1124 };

inline constexpr auto kControls = form::Controls({
    form::Tree(kTree),
    form::BackButton(),
    form::Button(kNew, L"New"),
    form::Button(kDelete, L"Supp.", {}, kDisabled),
    form::Button(kUpdate, L"Update", {}, kDisabled),
});

inline constexpr DialogTemplate kPortrait{135, L"List of alerts", 139, 145, kControls};

}  // namespace wexa::alerts_list
