/*
 * Declares the tree of points with the commands that show, order, create, delete and update them.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::points_list {

enum : int { kShow = 2, kOrder = 3, kDelete = 4, kTree = 1110, kUpdate = 1112, kNew = 1241 };

// Back is built on kOk, the value also passed as the template's last argument. The order button's
// caption comes from code.
inline constexpr auto kControls = form::Controls({
    form::Tree(kTree),
    form::Button(kOk, L"Back", {}, kDefaultButton),
    form::Button(kShow, L"Show"),
    form::Button(kOrder, L""),
    form::Button(kNew, L"New"),
    form::Button(kDelete, L"Supp."),
    form::Button(kUpdate, L"Upd."),
});

inline constexpr DialogTemplate kPortrait{107, L"List of points", 106, 60, kControls, kOk};

}  // namespace wexa::points_list
