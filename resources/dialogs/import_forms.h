#pragma once

#include "resources/dialogs/form.h"

namespace wexa::import_forms {

enum : int {
  kForceColour = 1258,
  kLayerList = 1259,
  kFormatList = 1261,
  kWithDescription = 1292,
  kGroupPerFolder = 1293,
};

inline constexpr ControlTemplate kFormatLabel = form::Label(L"Format:", {3, 3, 29, 12});
inline constexpr ControlTemplate kFormats = form::DropList(kFormatList, {33, 3, 100, 12});

inline constexpr auto kPointsControls = form::Controls({
    kFormatLabel,
    kFormats,
    form::Check(kWithDescription, L"With description", {3, 20, 130, 12}),
    form::Check(kGroupPerFolder, L"Create a group per folder", {3, 34, 130, 12}),
    form::OkButton({3, 53, 64, 17}),
    form::CancelButton({69, 53, 64, 17}),
});

inline constexpr auto kTrackControls = form::Controls({
    form::Label(L"Format:", {3, 3, 45, 12}),
    form::DropList(kFormatList, {49, 3, 84, 12}),
    form::Check(kForceColour, L"Force color", {3, 21, 56, 12}),
    form::ColourBoxAt(62, 19),
    form::Label(L"In the layer:", {3, 39, 45, 12}),
    form::DropList(kLayerList, {49, 39, 84, 12}),
    form::OkButton({3, 58, 64, 17}),
    form::CancelButton({69, 58, 64, 17}),
});

inline constexpr auto kRouteControls = form::Controls({
    kFormatLabel,
    kFormats,
    form::OkButton({3, 22, 64, 17}),
    form::CancelButton({69, 22, 64, 17}),
});

inline constexpr DialogTemplate kPoints{212, L"Import points", 136, 73, kPointsControls};
inline constexpr DialogTemplate kTrack{239, L"Import a track", 136, 78, kTrackControls};
inline constexpr DialogTemplate kRoute{235, L"Import", 136, 42, kRouteControls};

}  // namespace wexa::import_forms
