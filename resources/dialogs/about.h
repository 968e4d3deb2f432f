#pragma once

#include "resources/dialogs/form.h"

namespace wexa::about {

enum : int { kVersion = 1200, kWebSite = 1333, kLanguage = 1334 };

// The name and the picture are drawn, and the rest is centred below them.
inline constexpr auto kControls = form::Controls({
    form::BackButton(),
    form::Label(kVersion, L"", {}, kRightAligned),
    form::Label(kLanguage, L"-EN"),
    form::Label(kWebSite, L"", {}, kCentred),
});

inline constexpr DialogTemplate kPortrait{120, L"About", 140, 114, kControls};

}  // namespace wexa::about
