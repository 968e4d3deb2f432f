/*
 * Lays out the settings for moving on to the next point, the message sound, the period over which
 * speed is calculated and the deletion of imported points.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::navigation_options {

enum : int {
  kAdvance = 1247,
  kDeleteImported = 1248,
  kSoundList = 1251,
  kPlay = 1252,
  kRadius = 1253,
  kRadiusMore = 1254,
  kRadiusLess = 1255,
  kPeriod = 1256,
  kPeriodMore = 1257,
  kPeriodLess = 1258,
  // The unit has an id so that code can replace the initial "m"; the period row has no unit label.
  kRadiusUnit = 1306,
};

// The radius field, its unit and the two buttons start at x 65, 91, 102 and 118. The period row
// keeps these columns and leaves the unit's place empty. Its label is 18 high for a second line of
// text, and the field is centred on it: 52 + 9 = 55 + 6.
inline constexpr auto kControls = form::Controls({
    form::Check(kAdvance, L"Go to next point", {3, 2, 130, 11}),
    form::Label(L"At a distance of :", {3, 14, 61, 12}),
    form::Edit(kRadius, {65, 14, 25, 12}),
    form::Label(kRadiusUnit, L"m", {91, 14, 10, 12}),
    form::Button(kRadiusLess, L"-", {102, 14, 15, 12}),
    form::Button(kRadiusMore, L"+", {118, 14, 15, 12}),
    form::Label(L"Message sound:", {3, 28, 130, 10}),
    form::DropList(kSoundList, {3, 38, 97, 12}),
    form::Button(kPlay, L"Play", {102, 38, 31, 12}),
    form::Label(L"Speed calculated over", {3, 52, 61, 18}),
    form::Edit(kPeriod, {65, 55, 25, 12}),
    form::Button(kPeriodLess, L"-", {102, 55, 15, 12}),
    form::Button(kPeriodMore, L"+", {118, 55, 15, 12}),
    form::Check(kDeleteImported, L"Delete imported points", {3, 72, 130, 11}),
    form::OkButton({3, 86, 64, 17}),
    form::CancelButton({69, 86, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{210, L"Navigation", 136, 105, kControls};

}  // namespace wexa::navigation_options
