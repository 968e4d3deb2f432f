#pragma once

#include "resources/dialogs/form.h"

namespace wexa::export_forms {

enum : int {
  kStatistics = 1080,
  kPointsOnTrack = 1081,
  kForceColour = 1093,
  kSelectionList = 1100,
  kGroupList = 1101,
  kEastShift = 1103,
  kNorthShift = 1104,
  kFormatList = 1131,
  kTimesUtc = 1262,
  kAbsoluteAltitude = 1289,
  kFilterStatic = 1290,
  kNorthUnit = 1311,
  kEastUnit = 1312,
  kAddWay = 1358,
};

// The three forms begin alike.
inline constexpr auto kHead = std::to_array({
    form::Label(L"Format:", {3, 3, 29, 12}),
    form::DropList(kFormatList, {33, 3, 100, 12}),
    form::Group(L"Shift of:", {3, 17, 130, 24}),
    form::Label(L"N/S", {6, 26, 15, 12}),
    form::Edit(kNorthShift, {22, 26, 30, 12}),
    form::Label(kNorthUnit, L"m", {53, 26, 13, 12}),
    form::Label(L"E/W", {69, 26, 16, 12}),
    form::Edit(kEastShift, {86, 26, 30, 12}),
    form::Label(kEastUnit, L"m", {117, 26, 13, 12}),
});

template <std::size_t kCount>
consteval auto AfterHead(const ControlTemplate (&rest)[kCount]) {
  ControlTemplate all[kHead.size() + kCount]{};
  for (std::size_t i = 0; i < std::size(all); ++i) {
    all[i] = i < kHead.size() ? kHead[i] : rest[i - kHead.size()];
  }
  return form::Controls(all);
}

inline constexpr auto kTrackControls = AfterHead({
    form::Check(kForceColour, L"Force color", {3, 45, 56, 11}),
    form::ColourBoxAt(62, 43),
    form::Check(kAbsoluteAltitude, L"Absolute altitude", {3, 60, 130, 11}),
    form::Check(kFilterStatic, L"Filter static points", {3, 72, 130, 11}),
    form::Check(kStatistics, L"The statistics", {3, 84, 70, 11}),
    form::Check(kTimesUtc, L"Times UTC", {75, 84, 58, 11}),
    form::Check(kPointsOnTrack, L"+ The points on the track", {3, 96, 130, 11}),
    form::OkButton({3, 110, 64, 17}),
    form::CancelButton({69, 110, 64, 17}),
});

inline constexpr auto kPointsControls = AfterHead({
    form::Label(L"Points:", {3, 45, 29, 12}),
    form::DropList(kSelectionList, {33, 45, 100, 12}),
    form::Label(L"Group:", {3, 60, 29, 12}),
    form::DropList(kGroupList, {33, 60, 100, 12}),
    form::OkButton({3, 79, 64, 17}),
    form::CancelButton({69, 79, 64, 17}),
});

inline constexpr auto kRouteControls = AfterHead({
    form::Check(kAddWay, L"Add the way", {3, 47, 60, 12}),
    form::ColourBoxAt(66, 45),
    form::OkButton({3, 66, 64, 17}),
    form::CancelButton({69, 66, 64, 17}),
});

inline constexpr DialogTemplate kTrack{238, L"Export the track", 136, 130, kTrackControls};
inline constexpr DialogTemplate kPoints{124, L"Export points", 136, 99, kPointsControls};
inline constexpr DialogTemplate kRoute{240, L"Export the route", 136, 86, kRouteControls};

}  // namespace wexa::export_forms
