/*
 * Declares the main menu as nine commands and a back button, by id and caption alone; the
 * positions are not set here.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::main_menu {

enum : int {
  kQuit = 2,
  kAbout = 3,
  kSatellites = 4,
  kAdvancedSetup = 1011,
  kListPoints = 1013,
  kTools = 1074,
  kTrack = 1075,
  kQuickSetup = 1173,
  // An id has a meaning only within its own dialog: 1245 is Navigation here but kNextPoint in
  // navigation_menu.
  kNavigation = 1245,
};

inline constexpr auto kControls = form::Controls({
    form::Button(kListPoints, L"List points"),
    form::Button(kNavigation, L"Navigation"),
    form::Button(kTrack, L"Track"),
    form::Button(kTools, L"Tools"),
    form::Button(kAbout, L"About"),
    form::Button(kSatellites, L"Satellites"),
    form::Button(kAdvancedSetup, L"Advanced Setup"),
    form::Button(kQuickSetup, L"Quick Setup"),
    form::Button(kQuit, L"Quit"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{105, L"Main menu", 138, 142, kControls};

}  // namespace wexa::main_menu
