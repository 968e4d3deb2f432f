/*
 * Declares a multi-line box for a point's comment, with OK and Cancel.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::point_comment {

enum : int { kText = 1291 };

// The empty braces hold the rectangle's place so that the style can follow.
inline constexpr auto kControls = form::Controls({
    form::Edit(kText, {}, kMultiLine),
    form::OkButton(),
    form::CancelButton(),
});

inline constexpr DialogTemplate kPortrait{229, L"GPS Point - Comment", 136, 148, kControls};

}  // namespace wexa::point_comment
