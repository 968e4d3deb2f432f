/*
 * Declares the tree of a route's steps and the buttons that add, remove, reorder, display or
 * navigate to them.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::route_steps {

enum : int {
  kNavigateTo = 1235,
  kAdd = 1236,
  kRemove = 1237,
  kMoveDown = 1238,
  kMoveUp = 1239,
  kTree = 1240,
  kDisplay = 1241,
};

// Back stands between Up and the remove button, so do not expect it last, as in the menus.
inline constexpr auto kControls = form::Controls({
    form::Tree(kTree),
    form::Button(kNavigateTo, L"Navigate to"),
    form::Button(kAdd, L"Add"),
    form::Button(kMoveUp, L"Up"),
    form::BackButton(),
    form::Button(kRemove, L"Suppr."),
    form::Button(kDisplay, L"Display"),
    form::Button(kMoveDown, L"Down"),
});

inline constexpr DialogTemplate kPortrait{198, L"Navigation", 106, 75, kControls};

}  // namespace wexa::route_steps
