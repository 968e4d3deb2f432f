#pragma once

#include "resources/dialogs/form.h"

namespace wexa::alert_editor {

enum : int {
  kPlay = 1062,
  kOnTheWay = 1105,
  kRepeat = 1106,
  kDisable = 1107,
  kValue = 1117,
  kName = 1125,
  kSoundList = 1126,
  kValueLess = 1127,
  kValueMore = 1128,
  kValueLabel = 1280,
  kDirectionList = 1282,
  kValueUnit = 1306,
};

// An alert has either kOnTheWay or kDirectionList, so they share a row.
inline constexpr auto kControls = form::Controls({
    form::Label(L"Name:", {3, 2, 31, 12}),
    form::Edit(kName, {35, 2, 98, 12}),
    form::Label(L"Sound:", {3, 16, 31, 12}),
    form::DropList(kSoundList, {35, 16, 65, 12}),
    form::Button(kPlay, L"Play", {102, 16, 31, 12}),
    form::Label(kValueLabel, L"", {3, 30, 31, 12}),
    form::Edit(kValue, {35, 30, 38, 12}),
    form::Label(kValueUnit, L"m", {75, 30, 25, 12}),
    form::Button(kValueLess, L"-", {102, 30, 15, 12}),
    form::Button(kValueMore, L"+", {118, 30, 15, 12}),
    form::Make(ControlKind::kCheckBox, kOnTheWay, L"Only if on the way", {35, 44, 98, 12}, kHidden),
    form::DropList(kDirectionList, {35, 44, 98, 12}, kHidden),
    form::Check(kDisable, L"Disable alert", {35, 57, 98, 10}),
    form::Make(ControlKind::kCheckBox, kRepeat, L"Repeat the sound", {35, 68, 98, 10}, kHidden),
    form::OkButton({3, 80, 64, 17}),
    form::CancelButton({69, 80, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{134, L"Alert", 136, 98, kControls};

}  // namespace wexa::alert_editor
