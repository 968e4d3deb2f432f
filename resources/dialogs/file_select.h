#pragma once

#include "resources/dialogs/form.h"

namespace wexa::file_select {

enum : int { kNameField = 1188, kTree = 1266, kCancelButton = 1267 };

inline constexpr auto kOpenControls = form::Controls({
    form::Tree(kTree),
    form::OkButton(),
    form::Button(kCancelButton, kCancelCaption),
});

inline constexpr auto kSaveControls = form::Controls({
    form::Edit(kNameField),
    form::Tree(kTree),
    form::OkButton(),
    form::Button(kCancelButton, kCancelCaption),
});

inline constexpr DialogTemplate kOpen{214, L"Select a file", 106, 76, kOpenControls};
inline constexpr DialogTemplate kSave{237, L"Select a file", 106, 97, kSaveControls};

}  // namespace wexa::file_select
