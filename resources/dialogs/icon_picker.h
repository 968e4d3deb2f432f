#pragma once

#include "resources/dialogs/form.h"

namespace wexa::icon_picker {

enum : int { kPageText = 1135, kPreviousPage = 1136, kNextPage = 1137, kHeading = 1333 };

// The icons are drawn.
inline constexpr auto kControls = form::Controls({
    form::OkButton(),
    form::CancelButton(),
    form::Label(kHeading, L"Select an icon", {3, 2, 54, 14}),
    form::Button(kPreviousPage, L"<", {58, 2, 17, 14}),
    form::Label(kPageText, L"", {76, 2, 39, 14}, kCentred),
    form::Button(kNextPage, L">", {116, 2, 17, 14}),
});

inline constexpr DialogTemplate kPortrait{137, L"Select a picture", 135, 102, kControls};

}  // namespace wexa::icon_picker
