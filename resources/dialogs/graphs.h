#pragma once

#include "resources/dialogs/form.h"

namespace wexa::graphs {

enum : int { kZoomIn = 1209, kConfigure = 1212, kCursorBar = 1215, kZoomOut = 1216, kShow = 1217 };

inline constexpr auto kControls = form::Controls({
    form::Scroll(kCursorBar),
    form::Button(kZoomOut, L"Zoom -"),
    form::Button(kShow, L"Show"),
    form::Button(kConfigure, L"Conf"),
    form::BackButton(),
    form::Button(kZoomIn, L"Zoom +"),
});

inline constexpr DialogTemplate kPortrait{188, L"Graphics", 136, 150, kControls};

}  // namespace wexa::graphs
