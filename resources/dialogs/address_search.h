#pragma once

#include "resources/dialogs/form.h"

namespace wexa::address_search {

enum : int { kCountry = 1127, kCity = 1387, kStreet = 1388 };

inline constexpr auto kControls = form::Controls({
    form::Label(L"Street:", {3, 4, 30, 12}),
    form::Combo(kStreet, {34, 4, 99, 12}),
    form::Label(L"City:", {3, 20, 30, 12}),
    form::Combo(kCity, {34, 20, 99, 12}),
    form::Label(L"Country", {3, 36, 30, 12}),
    form::Combo(kCountry, {34, 36, 99, 12}),
    form::Button(kOk, L"Search", {3, 54, 64, 17}, kDefaultButton),
    form::CancelButton({69, 54, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{247, L"Search", 136, 73, kControls};

}  // namespace wexa::address_search
