/*
 * Declares the satellite view with its GPS, fix, panel and mode buttons.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::satellites {

enum : int {
  // This is a hidden button: it takes up an id and a rectangle for the drawing but shows nothing
  // itself.
  kDrawingArea = 6,
  kWaitForFix = 1130,
  kSwitchGps = 1169,
  kNextMode = 1170,
  kSwitchPanel = 1172,
};

// The screen captions three of the buttons.
inline constexpr auto kControls = form::Controls({
    form::Button(kDrawingArea, L"", {}, kHidden),
    form::BackButton(),
    form::Button(kSwitchGps, L""),
    form::Button(kWaitForFix, L"Wait for fix"),
    form::Button(kSwitchPanel, L""),
    form::Button(kNextMode, L""),
});

inline constexpr DialogTemplate kPortrait{116, L"Satellites", 138, 142, kControls};

}  // namespace wexa::satellites
