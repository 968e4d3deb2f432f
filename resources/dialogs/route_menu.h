/*
 * Declares the menu that builds a route, with or without steps, and loads, saves, exchanges,
 * deletes or inverts it.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::route_menu {

enum : int {
  kSimpleRoute = 1235,
  // The same number is the tree in route_steps, so an id says nothing without its dialog.
  kSteps = 1240,
  kSave = 1243,
  kLoad = 1244,
  kImport = 1246,
  kDelete = 1247,
  kInvert = 1248,
  kExport = 1249,
};

inline constexpr auto kControls = form::Controls({
    form::Button(kSteps, L"Route with steps"),
    form::Button(kSimpleRoute, L"Simple route"),
    form::Button(kLoad, L"Load"),
    form::Button(kSave, L"Save"),
    form::Button(kImport, L"Import"),
    form::Button(kExport, L"Export"),
    form::Button(kDelete, L"Delete"),
    form::Button(kInvert, L"Invert"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{202, L"Navigation", 138, 145, kControls};

}  // namespace wexa::route_menu
