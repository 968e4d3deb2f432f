/*
 * Declares a menu of quick switches for recording, GPS, night mode, view and map.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::quick_setup {

enum : int {
  kRecording = 1168,
  kGps = 1169,
  kNight = 1170,
  kTurningView = 1171,
  kTrackColour = 1172,
  kZoom = 1174,
  kFullScreen = 1175,
  kMapChoice = 1176,
  kInfoBar = 1232,
};

// The screen captions the buttons with the present state.
inline constexpr auto kControls = form::Controls({
    form::Button(kRecording, L""),
    form::Button(kGps, L""),
    form::Button(kNight, L""),
    form::Button(kTurningView, L""),
    form::Button(kTrackColour, L"Color of the track"),
    form::Button(kZoom, L""),
    form::Button(kFullScreen, L""),
    form::Button(kInfoBar, L""),
    form::Button(kMapChoice, L""),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{142, L"Setup", 138, 142, kControls};

}  // namespace wexa::quick_setup
