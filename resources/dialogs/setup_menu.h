/*
 * Declares the advanced setup menu, with one button for each group of settings and a back button.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::setup_menu {

// The ids run from 3 to 11, but the buttons appear in another order, with kDisplay, 6, first. Do
// not derive a position from an id.
enum : int {
  kGps = 3,
  kTrack = 4,
  kKey = 5,
  kDisplay = 6,
  kAlerts = 7,
  kMaps = 8,
  kGeneral = 9,
  kNavigation = 10,
  kInternetMaps = 11,
};

inline constexpr auto kControls = form::Controls({
    form::Button(kDisplay, L"Display"),
    form::Button(kTrack, L"Track"),
    form::Button(kKey, L"Key"),
    form::Button(kGps, L"GPS"),
    form::Button(kAlerts, L"Alerts"),
    form::Button(kNavigation, L"Navigation"),
    form::Button(kMaps, L"Maps"),
    form::Button(kInternetMaps, L"Internet maps"),
    form::Button(kGeneral, L"General"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{109, L"Setup", 138, 142, kControls};

}  // namespace wexa::setup_menu
