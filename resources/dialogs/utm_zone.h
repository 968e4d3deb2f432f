/*
 * Lays out the box in which the user gives a UTM zone and its hemisphere.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::utm_zone {

enum : int { kZone = 1201, kMore = 1202, kLess = 1203, kSouthBox = 1204, kExplanation = 1333 };

// Boxes read as left, top, width, height within the 136 by 94 of kPortrait, with a margin of 3:
// the Cancel button ends at 69 + 64 = 133 across and 74 + 17 = 91 down.
inline constexpr auto kControls = form::Controls({
    form::Label(kExplanation, L"The file is using coordinates in UTM.\n\nPlease give the UTM zone.",
                {3, 3, 130, 36}),
    form::Label(L"Zone", {3, 42, 22, 12}),
    form::Edit(kZone, {26, 42, 26, 12}),
    form::Button(kLess, L"-", {54, 42, 15, 12}),
    form::Button(kMore, L"+", {70, 42, 15, 12}),
    form::Check(kSouthBox, L"South hemisphere", {3, 57, 130, 12}),
    form::OkButton({3, 74, 64, 17}),
    form::CancelButton({69, 74, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{186, L"Select a zone", 136, 94, kControls};

}  // namespace wexa::utm_zone
