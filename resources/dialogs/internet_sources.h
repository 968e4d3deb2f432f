/*
 * Lays out the form that picks an internet source from a list and edits its URL and whether it is
 * active.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::internet_sources {

enum : int {
  kSourceList = 1386,
  kUrl = 1393,
  kActiveBox = 1394,
};

// Rectangles are x, y, width, height: the source list starts at 34 and is 99 wide, so it ends at
// 133, 3 short of the template's 136.
inline constexpr auto kControls = form::Controls({
    form::Label(L"Source:", {3, 3, 30, 12}),
    form::DropList(kSourceList, {34, 3, 99, 12}),
    form::Check(kActiveBox, L"Active source", {3, 18, 130, 12}),
    form::Label(L"URL:", {3, 32, 130, 10}),
    form::Edit(kUrl, {3, 42, 130, 12}),
    form::OkButton({3, 59, 64, 17}),
    form::CancelButton({69, 59, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{246, L"Internet sources", 136, 102, kControls};

}  // namespace wexa::internet_sources
