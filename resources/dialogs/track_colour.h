/*
 * Lays out the form that recolours a layer's whole track or its selected part, and optionally the
 * points still to come.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::track_colour {

// kNextPoints is a tick box, yet its id lies between those of the two radio buttons. Code that
// clears the range 1086 to 1088 as one radio group would clear it too.
enum : int { kWholeTrack = 1086, kNextPoints = 1087, kSelectedPart = 1088, kLayerList = 1179 };

inline constexpr auto kControls = form::Controls({
    form::Label(L"Change the color", {3, 3, 130, 12}),
    form::Label(L"Track of layer:", {3, 17, 50, 12}),
    form::DropList(kLayerList, {54, 17, 79, 12}),
    form::Label(L"Color:", {3, 34, 50, 12}),
    form::ColourBoxAt(55, 32),
    form::Group(L"Apply:", {3, 50, 130, 48}),
    form::Radio(kWholeTrack, L"All track", {7, 59, 122, 12}, kStartsGroup),
    form::Radio(kSelectedPart, L"Selected part", {7, 71, 122, 12}),
    form::Check(kNextPoints, L"To next points", {7, 83, 122, 12}),
    form::OkButton({3, 102, 64, 17}),
    form::CancelButton({69, 102, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{126, L"Track", 136, 122, kControls};

}  // namespace wexa::track_colour
