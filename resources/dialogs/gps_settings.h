#pragma once

#include "resources/dialogs/form.h"

namespace wexa::gps_settings {

enum : int {
  kPlay = 1062,
  kLogBox = 1082,
  kUpdateTimeBox = 1083,
  kDeactivateBox = 1096,
  kReconnectBox = 1097,
  kGeoidBox = 1105,
  kGeoid = 1106,
  kGeoidAutoBox = 1107,
  kStaticNavBox = 1232,
  kBluetoothBox = 1233,
  kSoundList = 1283,
  kPortList = 1305,
  kRateList = 1306,
  kStaticNav = 1359,
  kSearch = 1360,
};

inline constexpr auto kPortraitControls = form::Controls({
    form::Label(L"COM:", {3, 3, 20, 12}),
    form::DropList(kPortList, {24, 3, 109, 12}),
    form::Label(L"rate", {3, 17, 20, 12}),
    form::DropList(kRateList, {24, 17, 61, 12}),
    form::Button(kSearch, L"Search", {88, 17, 45, 12}),
    form::Check(kGeoidBox, L"Corr. geoide", {3, 32, 55, 12}),
    form::Edit(kGeoid, {59, 32, 26, 12}),
    form::Check(kGeoidAutoBox, L"Upd auto", {88, 32, 45, 12}),
    form::Check(kUpdateTimeBox, L"Update time", {3, 45, 80, 12}),
    form::Check(kLogBox, L"Log port", {88, 45, 45, 12}),
    form::Check(kDeactivateBox, L"Deactivate the GPS", {3, 58, 130, 12}),
    form::Check(kReconnectBox, L"Automatic reconnection", {3, 71, 130, 12}),
    form::Check(kBluetoothBox, L"Activate Bluetooth", {3, 84, 130, 12}),
    form::Label(L"Alert no fix", {3, 98, 41, 12}),
    form::DropList(kSoundList, {45, 98, 59, 12}),
    form::Button(kPlay, L"Play", {107, 98, 26, 12}),
    form::Check(kStaticNavBox, L"Functions to manage StaticNav", {3, 112, 130, 12}),
    form::Button(kStaticNav, L"Static Nav", {3, 125, 64, 14}),
    form::OkButton({3, 143, 64, 17}),
    form::CancelButton({69, 143, 64, 17}),
});

inline constexpr auto kLandscapeControls = form::Controls({
    form::Label(L"COM:", {3, 3, 20, 12}),
    form::DropList(kPortList, {24, 3, 155, 12}),
    form::Label(L"rate", {3, 17, 20, 12}),
    form::DropList(kRateList, {24, 17, 61, 12}),
    form::Button(kSearch, L"Search", {88, 17, 45, 12}),
    form::Check(kGeoidBox, L"Corr. geoide", {3, 31, 55, 12}),
    form::Edit(kGeoid, {59, 31, 26, 12}),
    form::Check(kGeoidAutoBox, L"Upd auto", {88, 31, 45, 12}),
    form::Check(kUpdateTimeBox, L"Update time", {3, 44, 82, 11}),
    form::Check(kLogBox, L"Log port", {88, 44, 45, 11}),
    form::Check(kDeactivateBox, L"Deactivate the GPS", {3, 56, 82, 11}),
    form::Check(kReconnectBox, L"Automatic reconnection", {88, 56, 92, 11}),
    form::Check(kBluetoothBox, L"Activate Bluetooth", {3, 69, 82, 12}),
    form::Label(L"Alert no fix", {3, 83, 41, 12}),
    form::DropList(kSoundList, {45, 83, 86, 12}),
    form::Button(kPlay, L"Play", {134, 83, 45, 12}),
    form::Check(kStaticNavBox, L"Functions to manage StaticNav", {3, 97, 128, 12}),
    form::Button(kStaticNav, L"Static Nav", {134, 97, 45, 12}),
    form::OkButton({3, 112, 87, 15}),
    form::CancelButton({92, 112, 87, 15}),
});

inline constexpr DialogTemplate kPortrait{106, L"GPS", 136, 162, kPortraitControls};
inline constexpr DialogTemplate kLandscape{217, L"GPS", 182, 128, kLandscapeControls};

}  // namespace wexa::gps_settings
