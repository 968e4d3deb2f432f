/*
 * Declares the tools menu: point import and export, statistics, graphics, dashboards, drift alarm
 * and address search.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::tools_menu {

enum : int {
  kStatistics = 4,
  kTurnDisplayOff = 5,
  kGraphics = 6,
  // The dashboards are 7 and 9, with the drift alarm between them, so kDashboard1 + 1 is not the
  // second dashboard.
  kDashboard1 = 7,
  kDriftAlarm = 8,
  kDashboard2 = 9,
  kAddressSearch = 10,
  // The same number is kDelete in track_menu, so the two menus need separate handlers.
  kExportPoints = 1012,
  kImportPoints = 1198,
};

inline constexpr auto kControls = form::Controls({
    form::Button(kImportPoints, L"Import points"),
    form::Button(kExportPoints, L"Export points"),
    form::Button(kStatistics, L"Statistics"),
    form::Button(kTurnDisplayOff, L"Turn display off"),
    form::Button(kGraphics, L"Graphics"),
    form::Button(kDriftAlarm, L"Drift alarm"),
    form::Button(kDashboard1, L"Dashboard 1"),
    form::Button(kDashboard2, L"Dashboard 2"),
    form::Button(kAddressSearch, L"Search for an address"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{123, L"Tools", 138, 142, kControls};

}  // namespace wexa::tools_menu
