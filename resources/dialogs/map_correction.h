/*
 * Lays out the form that shifts a map in four directions or changes its width by the step entered
 * at the top. There is a portrait and a landscape arrangement, and both use the same ids, so one
 * set of handlers can serve either.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::map_correction {

enum : int {
  kApplyAndTest = 3,
  kStepField = 1295,
  kEast = 1296,
  kWest = 1297,
  kNorth = 1298,
  kSouth = 1299,
  kNarrower = 1300,
  kWider = 1301,
  kSummary = 1304,
  kStepUnit = 1306,
};

// The direction buttons form a compass: West and East at y 27 sit halfway between North at 18 and
// South at 36. Apply is built on kOk to get its own caption while keeping the id of OK.
inline constexpr auto kControls = form::Controls({
    form::Label(L"Step", {3, 3, 22, 12}),
    form::Edit(kStepField, {26, 3, 41, 12}),
    form::Label(kStepUnit, L"m", {69, 3, 16, 12}),
    form::Button(kNorth, L"North", {47, 18, 42, 16}),
    form::Button(kWest, L"To West", {3, 27, 42, 16}),
    form::Button(kEast, L"To East", {91, 27, 42, 16}),
    form::Button(kSouth, L"South", {47, 36, 42, 16}),
    form::Button(kNarrower, L"- Width", {3, 56, 64, 16}),
    form::Button(kWider, L"+ Width", {69, 56, 64, 16}),
    form::Edit(kSummary, {3, 75, 130, 37}, kReadOnly | kMultiLine),
    form::Button(kApplyAndTest, L"Apply and test", {3, 115, 130, 17}),
    form::Button(kOk, L"Apply", {3, 134, 64, 17}, kDefaultButton),
    form::CancelButton({69, 134, 64, 17}),
});

// The width buttons are stacked beside the compass, with the wider one first, the reverse of the
// portrait list. Find a control by its id, not by its place in the list.
inline constexpr auto kLandscapeControls = form::Controls({
    form::Label(L"Step", {3, 3, 22, 12}),
    form::Edit(kStepField, {26, 3, 41, 12}),
    form::Label(kStepUnit, L"m", {69, 3, 16, 12}),
    form::Button(kNorth, L"North", {45, 18, 40, 16}),
    form::Button(kWest, L"To West", {3, 27, 40, 16}),
    form::Button(kEast, L"To East", {87, 27, 40, 16}),
    form::Button(kSouth, L"South", {45, 36, 40, 16}),
    form::Button(kWider, L"+ Width", {135, 18, 44, 16}),
    form::Button(kNarrower, L"- Width", {135, 36, 44, 16}),
    form::Edit(kSummary, {3, 56, 176, 31}, kReadOnly | kMultiLine),
    form::Button(kApplyAndTest, L"Apply and test", {3, 90, 72, 17}),
    form::Button(kOk, L"Apply", {77, 90, 50, 17}, kDefaultButton),
    form::CancelButton({129, 90, 50, 17}),
});

inline constexpr DialogTemplate kPortrait{233, L"Correct a map", 136, 153, kControls};
// Both orientations carry the number 233, so it does not tell them apart.
inline constexpr DialogTemplate kLandscape{233, L"Correct a map", 182, 110, kLandscapeControls};

}  // namespace wexa::map_correction
