#pragma once

#include "resources/dialogs/form.h"

namespace wexa::drift_alarm {

enum : int {
  kUseGps = 3,
  kPlay = 1062,
  kUseManual = 1065,
  kRadius = 1117,
  kPeriod = 1118,
  kSoundList = 1126,
  kRadiusLess = 1127,
  kRadiusMore = 1128,
  kPeriodLess = 1268,
  kPeriodMore = 1269,
  kStaticNavOff = 1271,
  kRadiusUnit = 1306,
};

inline constexpr auto kPortraitControls = form::Controls({
    form::Group(L"Ref. point", {3, 1, 130, 58}),
    form::Label(kLatitudeLabel, L"Latitude:", {6, 10, 39, 12}),
    form::Edit(kLatitudeField, {46, 10, 59, 12}),
    form::Label(kLongitudeLabel, L"Longitude:", {6, 24, 39, 12}),
    form::Edit(kLongitudeField, {46, 24, 59, 12}),
    form::Label(kZoneLabel, L"Zone", {107, 10, 23, 12}),
    form::Edit(kZoneField, {107, 24, 23, 12}),
    form::Button(kUseGps, L"Use GPS location", {6, 37, 61, 20}),
    form::Button(kUseManual, L"Use manual location", {69, 37, 61, 20}),
    form::Label(L"Distance", {3, 61, 34, 12}),
    form::Edit(kRadius, {38, 61, 36, 12}),
    form::Label(kRadiusUnit, L"m", {76, 61, 24, 12}),
    form::Button(kRadiusLess, L"-", {102, 61, 15, 12}),
    form::Button(kRadiusMore, L"+", {118, 61, 15, 12}),
    form::Label(L"Sound:", {3, 75, 34, 12}),
    form::DropList(kSoundList, {38, 75, 62, 12}),
    form::Button(kPlay, L"Play", {102, 75, 31, 12}),
    form::Label(L"Repeat\nevery", {3, 87, 34, 18}),
    form::Edit(kPeriod, {38, 90, 36, 12}, kDigitsOnly),
    form::Label(L"Sec.", {76, 90, 24, 12}),
    form::Button(kPeriodLess, L"-", {102, 90, 15, 12}),
    form::Button(kPeriodMore, L"+", {118, 90, 15, 12}),
    form::Check(kStaticNavOff, L"Deactivate the StaticNav", {3, 106, 130, 11}),
    form::OkButton({3, 119, 64, 17}),
    form::CancelButton({69, 119, 64, 17}),
});

inline constexpr auto kLandscapeControls = form::Controls({
    form::Group(L"Ref. point", {3, 1, 176, 38}),
    form::Label(kLatitudeLabel, L"Lat:", {6, 10, 16, 12}),
    form::Edit(kLatitudeField, {23, 10, 55, 12}),
    form::Label(kLongitudeLabel, L"Lon:", {6, 24, 16, 12}),
    form::Edit(kLongitudeField, {23, 24, 55, 12}),
    form::Label(kZoneLabel, L"Zone", {80, 10, 19, 12}),
    form::Edit(kZoneField, {80, 24, 19, 12}),
    form::Button(kUseGps, L"Use GPS location", {101, 10, 75, 12}),
    form::Button(kUseManual, L"Use manual location", {101, 24, 75, 12}),
    form::Label(L"Distance", {3, 43, 34, 12}),
    form::Edit(kRadius, {38, 43, 36, 12}),
    form::Label(kRadiusUnit, L"m", {76, 43, 24, 12}),
    form::Button(kRadiusLess, L"-", {102, 43, 15, 12}),
    form::Button(kRadiusMore, L"+", {118, 43, 15, 12}),
    form::Label(L"Sound:", {3, 58, 34, 12}),
    form::DropList(kSoundList, {38, 58, 62, 12}),
    form::Button(kPlay, L"Play", {102, 58, 31, 12}),
    form::Label(L"Repeat\nevery", {3, 71, 34, 17}),
    form::Edit(kPeriod, {38, 73, 36, 12}, kDigitsOnly),
    form::Label(L"Sec.", {76, 73, 24, 12}),
    form::Button(kPeriodLess, L"-", {102, 73, 15, 12}),
    form::Button(kPeriodMore, L"+", {118, 73, 15, 12}),
    form::Check(kStaticNavOff, L"Deactivate the StaticNav", {3, 92, 130, 12}),
    form::OkButton({139, 71, 40, 17}),
    form::CancelButton({139, 90, 40, 17}),
});

inline constexpr DialogTemplate kPortrait{165, L"Drift alarm", 136, 138, kPortraitControls};
inline constexpr DialogTemplate kLandscape{166, L"Drift alarm", 182, 110, kLandscapeControls};

}  // namespace wexa::drift_alarm
