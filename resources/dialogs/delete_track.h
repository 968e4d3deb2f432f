#pragma once

#include "resources/dialogs/form.h"

namespace wexa::delete_track {

enum : int {
  kDeleteSelection = 1015,
  kDeleteAll = 1016,
  kKeepSelection = 1018,
  kLayerList = 1179,
  kLayerLabel = 1334,
};

inline constexpr auto kControls = form::Controls({
    form::Label(kLayerLabel, L"Track of layer:"),
    form::DropList(kLayerList),
    form::Button(kDeleteAll, L"Delete all track"),
    form::Button(kDeleteSelection, L"Delete selected part of the track"),
    form::Button(kKeepSelection, L"Delete track, except selected part"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{125, L"Delete the track", 138, 142, kControls};

}  // namespace wexa::delete_track
