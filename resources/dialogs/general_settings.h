#pragma once

#include "resources/dialogs/form.h"

namespace wexa::general_settings {

enum : int {
  kTurnOffBox = 1228,
  kBacklightBox = 1229,
  kOnByKeyBox = 1230,
  kOnByTapBox = 1231,
  kMemory = 1275,
  kMemoryLess = 1276,
  kMemoryMore = 1277,
  kBrowse = 1278,
  kRecordsFolder = 1291,
  kVoiceMemoBox = 1294,
  kOldFormatBox = 1295,
  kFileSelectionBox = 1344,
  kKeyboardBox = 1345,
  kPeriodMore = 1364,
  kPeriodLess = 1365,
  kPeriod = 1366,
};

inline constexpr auto kPortraitControls = form::Controls({
    form::Check(kTurnOffBox, L"Turn Off managed by system", {3, 2, 130, 10}),
    form::Check(kBacklightBox, L"Backlight managed by system", {3, 12, 130, 10}),
    form::Group(L"Turn screen on:", {1, 23, 134, 22}),
    form::Check(kOnByKeyBox, L"Action on a key", {3, 32, 62, 10}),
    form::Check(kOnByTapBox, L"Action on screen", {66, 32, 67, 10}),
    form::Check(kKeyboardBox, L"Alternative keyboard", {3, 47, 130, 10}),
    form::Check(kFileSelectionBox, L"Extended file selection", {3, 57, 130, 10}),
    form::Check(kVoiceMemoBox, L"Play voice memo", {3, 67, 130, 10}),
    form::Check(kOldFormatBox, L"Old saving format", {3, 77, 130, 10}),
    form::Label(L"Memory allocated for maps", {3, 88, 62, 17}),
    form::Edit(kMemory, {66, 90, 24, 12}),
    form::Label(L"Mb", {91, 90, 12, 12}),
    form::Button(kMemoryLess, L"-", {104, 90, 14, 12}),
    form::Button(kMemoryMore, L"+", {119, 90, 14, 12}),
    form::Group(L"Voice records folder", {1, 105, 134, 24}),
    form::Edit(kRecordsFolder, {3, 114, 115, 12}),
    form::Button(kBrowse, L">", {119, 114, 14, 12}),
    form::Label(L"Climb speed calculated over", {3, 130, 62, 17}),
    form::Edit(kPeriod, {66, 132, 36, 12}),
    form::Button(kPeriodLess, L"-", {104, 132, 14, 12}),
    form::Button(kPeriodMore, L"+", {119, 132, 14, 12}),
    form::OkButton({3, 148, 64, 16}),
    form::CancelButton({69, 148, 64, 16}),
});

inline constexpr auto kLandscapeControls = form::Controls({
    form::Check(kTurnOffBox, L"Turn Off managed by system", {3, 5, 106, 11}),
    form::Check(kBacklightBox, L"Backlight managed by system", {3, 18, 106, 11}),
    form::Group(L"Turn screen on:", {109, 1, 71, 33}),
    form::Check(kOnByKeyBox, L"Action on a key", {111, 10, 67, 11}),
    form::Check(kOnByTapBox, L"Action on screen", {111, 21, 67, 11}),
    form::Check(kKeyboardBox, L"Alternative keyboard", {3, 35, 100, 11}),
    form::Check(kFileSelectionBox, L"Extended file selection", {3, 47, 100, 11}),
    form::Check(kVoiceMemoBox, L"Play voice memo", {111, 35, 70, 11}),
    form::Check(kOldFormatBox, L"Old saving format", {111, 47, 70, 11}),
    form::Label(L"Memory allocated for maps", {3, 61, 100, 12}),
    form::Edit(kMemory, {109, 61, 25, 12}),
    form::Label(L"Mb", {135, 61, 12, 12}),
    form::Button(kMemoryLess, L"-", {148, 61, 15, 12}),
    form::Button(kMemoryMore, L"+", {164, 61, 15, 12}),
    form::Label(L"Voice records folder", {3, 75, 68, 12}),
    form::Edit(kRecordsFolder, {72, 75, 91, 12}),
    form::Button(kBrowse, L">", {164, 75, 15, 12}),
    form::Label(L"Climb speed calculated over", {3, 89, 100, 12}),
    form::Edit(kPeriod, {109, 89, 37, 12}),
    form::Button(kPeriodLess, L"-", {148, 89, 15, 12}),
    form::Button(kPeriodMore, L"+", {164, 89, 15, 12}),
    form::OkButton({3, 104, 87, 16}),
    form::CancelButton({92, 104, 87, 16}),
});

inline constexpr DialogTemplate kPortrait{245, L"Parameters", 136, 165, kPortraitControls};
inline constexpr DialogTemplate kLandscape{231, L"Parameters", 182, 121, kLandscapeControls};

}  // namespace wexa::general_settings
