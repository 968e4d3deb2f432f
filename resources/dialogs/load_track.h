/*
 * Lays out the form that loads a track into a chosen layer, with options to force its colour and
 * to replace the track already there.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::load_track {

enum : int {
  kForceColour = 1098,
  kReplace = 1099,
  kLayerList = 1179,
  // The heading and the layer label have ids, unlike most fixed labels, so that code can reach
  // them at run time.
  kHeading = 1333,
  kLayerLabel = 1334,
};

inline constexpr auto kControls = form::Controls({
    form::Label(kHeading, L"Load", {3, 3, 130, 12}),
    form::Label(kLayerLabel, L"In the layer:", {3, 17, 45, 12}),
    form::DropList(kLayerList, {49, 17, 84, 12}),
    form::Check(kForceColour, L"Force color", {3, 35, 56, 12}),
    form::ColourBoxAt(62, 33),
    form::Check(kReplace, L"Replace track of layer", {3, 51, 130, 12}),
    form::OkButton({3, 70, 64, 17}),
    form::CancelButton({69, 70, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{130, L"Load a track", 136, 90, kControls};

}  // namespace wexa::load_track
