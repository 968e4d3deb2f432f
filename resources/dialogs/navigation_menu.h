/*
 * Declares the menu that sets up a route, starts or ends navigation and steps between its points.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::navigation_menu {

enum : int {
  kEnd = 1236,
  kFirstPoint = 1237,
  kPreviousPoint = 1241,
  kNextPoint = 1245,
  // In route_menu, 1246 and 1247 are import and delete, so these two commands must not reach that
  // menu's handler.
  kSetupRoute = 1246,
  kDashboard = 1247,
};

inline constexpr auto kControls = form::Controls({
    form::Button(kSetupRoute, L"Setup the route"),
    form::Button(kDashboard, L"Dashboard"),
    form::Button(kFirstPoint, L"Navigate to first point"),
    form::Button(kEnd, L"End of navigation"),
    form::Button(kPreviousPoint, L"Previous point"),
    form::Button(kNextPoint, L"Next point"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{201, L"Navigation", 138, 123, kControls};

}  // namespace wexa::navigation_menu
