#pragma once

#include "resources/dialogs/form.h"

namespace wexa::internet_maps {

enum : int {
  kDeleteCache = 3,
  kSources = 4,
  kDownloadBox = 1375,
  kCacheFolder = 1376,
  kBrowse = 1377,
  kSourceList = 1386,
  kTemplatesBox = 1392,
  kCountry = 1396,
  kDaysLess = 1401,
  kDaysMore = 1402,
  kDays = 1403,
};

inline constexpr auto kPortraitControls = form::Controls({
    form::Check(kDownloadBox, L"Download maps", {3, 3, 130, 12}),
    form::Label(L"Displayed source:", {3, 16, 130, 10}),
    form::DropList(kSourceList, {3, 26, 130, 12}),
    form::Group(L"Folder of cache", {3, 41, 130, 39}),
    form::Edit(kCacheFolder, {6, 50, 107, 12}, kReadOnly),
    form::Button(kBrowse, L">", {115, 50, 15, 12}),
    form::Label(L"Valid for :", {6, 64, 38, 12}),
    form::Edit(kDays, {45, 64, 28, 12}),
    form::Label(L"days", {75, 64, 22, 12}),
    form::Button(kDaysLess, L"-", {98, 64, 15, 12}),
    form::Button(kDaysMore, L"+", {115, 64, 15, 12}),
    form::Check(kTemplatesBox, L"Download URL", {3, 83, 130, 12}),
    form::Label(L"Country code :", {3, 97, 64, 12}),
    form::Edit(kCountry, {69, 97, 64, 12}),
    form::Button(kDeleteCache, L"Delete cache", {3, 113, 64, 17}),
    form::Button(kSources, L"Sources", {69, 113, 64, 17}),
    form::OkButton({3, 133, 64, 17}),
    form::CancelButton({69, 133, 64, 17}),
});

inline constexpr auto kLandscapeControls = form::Controls({
    form::Check(kDownloadBox, L"Download maps", {3, 3, 176, 12}),
    form::Label(L"Displayed source:", {3, 17, 66, 12}),
    form::DropList(kSourceList, {70, 17, 109, 12}),
    form::Group(L"Folder of cache", {3, 32, 176, 39}),
    form::Edit(kCacheFolder, {6, 41, 153, 12}, kReadOnly),
    form::Button(kBrowse, L">", {161, 41, 15, 12}),
    form::Label(L"Valid for :", {6, 55, 38, 12}),
    form::Edit(kDays, {45, 55, 28, 12}),
    form::Label(L"days", {75, 55, 22, 12}),
    form::Button(kDaysLess, L"-", {98, 55, 15, 12}),
    form::Button(kDaysMore, L"+", {115, 55, 15, 12}),
    form::Check(kTemplatesBox, L"Download URL", {3, 75, 80, 12}),
    form::Label(L"Country code :", {92, 75, 54, 12}),
    form::Edit(kCountry, {147, 75, 32, 12}),
    form::Button(kDeleteCache, L"Delete cache", {3, 91, 57, 17}),
    form::Button(kSources, L"Sources", {62, 91, 39, 17}),
    form::OkButton({105, 91, 36, 17}),
    form::CancelButton({143, 91, 36, 17}),
});

inline constexpr DialogTemplate kPortrait{192, L"Internet maps", 136, 152, kPortraitControls};
inline constexpr DialogTemplate kLandscape{249, L"Internet maps", 182, 110, kLandscapeControls};

}  // namespace wexa::internet_maps
