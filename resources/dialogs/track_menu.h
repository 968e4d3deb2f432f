/*
 * Declares the track menu: load, resume, save, delete, recolour, import and export, with positions
 * left unset.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::track_menu {

enum : int {
  kChangeColour = 2,
  // The number 1012 is kExportPoints in tools_menu, so a command handled for the wrong menu would
  // delete instead of export.
  kDelete = 1012,
  kLoad = 1014,
  kSave = 1017,
  kSaveAndDelete = 1018,
  kExport = 1077,
  kPreviousTrack = 1167,
  kImport = 1257,
};

inline constexpr auto kControls = form::Controls({
    form::Button(kLoad, L"Load"),
    form::Button(kPreviousTrack, L"Take the previous track again"),
    form::Button(kSave, L"Save"),
    form::Button(kSaveAndDelete, L"Save and Delete"),
    form::Button(kDelete, L"Delete"),
    form::Button(kChangeColour, L"Change the color"),
    form::Button(kImport, L"Import"),
    form::Button(kExport, L"Export"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{143, L"Track", 138, 142, kControls};

}  // namespace wexa::track_menu
