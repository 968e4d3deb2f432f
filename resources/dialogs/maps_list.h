/*
 * Declares a tree of maps and the commands that load, import, create, change and delete them,
 * without setting positions.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::maps_list {

enum : int {
  kTree = 1181,
  kUpdate = 1183,
  kCorrect = 1184,
  kDelete = 1186,
  kNew = 1187,
  // The same number is kFileField in map_dialog, so keep the namespace in view when handling both
  // dialogs.
  kImportFolder = 1188,
  kLoad = 1199,
};

inline constexpr auto kControls = form::Controls({
    form::Tree(kTree),
    form::Button(kLoad, L"Load"),
    form::Button(kImportFolder, L"Import a dir."),
    form::Button(kDelete, L"Delete"),
    form::Button(kNew, L"New"),
    form::Button(kUpdate, L"Update"),
    form::Button(kCorrect, L"Correct"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{144, L"List of maps", 136, 150, kControls};

}  // namespace wexa::maps_list
