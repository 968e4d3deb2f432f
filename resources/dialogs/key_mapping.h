/*
 * Lays out the form that ties one key, picked in the top list, to the entries chosen in five
 * numbered lists below it.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::key_mapping {

enum : int { kKeyList = 1102 };
// The ids skip 1107, so the fifth slot is 1108 and not 1103 + 4. Take a slot's id from this array
// by its zero-based index instead of adding to the first id.
inline constexpr int kSlotLists[] = {1103, 1104, 1105, 1106, 1108};

// The slot rows are 13 apart, from y 19 to y 71. A sixth would start at 84 and run into the
// buttons at 87.
inline constexpr auto kControls = form::Controls({
    form::Label(L"Associate", {3, 3, 35, 12}),
    form::DropList(kKeyList, {39, 3, 84, 12}),
    form::Label(L"to", {125, 3, 9, 12}),
    form::Label(L"1)", {3, 19, 9, 12}),
    form::DropList(kSlotLists[0], {13, 19, 121, 12}),
    form::Label(L"2)", {3, 32, 9, 12}),
    form::DropList(kSlotLists[1], {13, 32, 121, 12}),
    form::Label(L"3)", {3, 45, 9, 12}),
    form::DropList(kSlotLists[2], {13, 45, 121, 12}),
    form::Label(L"4)", {3, 58, 9, 12}),
    form::DropList(kSlotLists[3], {13, 58, 121, 12}),
    form::Label(L"5)", {3, 71, 9, 12}),
    form::DropList(kSlotLists[4], {13, 71, 121, 12}),
    form::OkButton({3, 87, 64, 17}),
    form::CancelButton({70, 87, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{129, L"Key", 137, 107, kControls};

}  // namespace wexa::key_mapping
