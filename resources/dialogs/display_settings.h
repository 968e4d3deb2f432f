#pragma once

#include "resources/dialogs/form.h"

namespace wexa::display_settings {

enum : int {
  kGridBox = 1044,
  kAltitudeGraphBox = 1046,
  kDirectionBox = 1047,
  kWayLinesBox = 1049,
  kLimitPointsBox = 1051,
  kTrackInZoomBox = 1058,
  kFormatList = 1085,
  kMoveWithMapsBox = 1193,
  kSmoothRotateBox = 1223,
  kSmoothZoomBox = 1225,
  kUnitsList = 1234,
  kZoomLimitList = 1353,
  kNightStyleList = 1354,
};

inline constexpr auto kPortraitControls = form::Controls({
    form::Group(L"Display", {3, 1, 130, 35}),
    form::Check(kGridBox, L"The grid", {6, 10, 56, 11}),
    form::Check(kAltitudeGraphBox, L"Altitude graph", {64, 10, 67, 11}),
    form::Check(kWayLinesBox, L"Way lines", {6, 22, 56, 11}),
    form::Check(kDirectionBox, L"Moving direction", {64, 22, 67, 11}),
    form::Label(L"Coordinates format:", {3, 39, 70, 12}),
    form::DropList(kFormatList, {74, 39, 59, 12}),
    form::Label(L"Units in format:", {3, 52, 69, 12}),
    form::DropList(kUnitsList, {74, 52, 59, 12}),
    form::Check(kTrackInZoomBox, L"Include track to auto zoom", {3, 66, 130, 11}),
    form::Check(kLimitPointsBox, L"Limit the nb of points", {3, 78, 130, 11}),
    form::Check(kMoveWithMapsBox, L"Move with maps", {3, 90, 130, 11}),
    form::Check(kSmoothRotateBox, L"Smooth rotate", {3, 102, 61, 11}),
    form::Check(kSmoothZoomBox, L"Smooth zoom", {64, 102, 69, 11}),
    form::Label(L"Maps in night mode", {3, 115, 73, 12}),
    form::DropList(kNightStyleList, {78, 115, 55, 12}),
    form::Label(L"Limit zoom auto", {3, 128, 69, 12}),
    form::DropList(kZoomLimitList, {78, 128, 55, 12}),
    form::OkButton({3, 143, 64, 17}),
    form::CancelButton({69, 143, 64, 17}),
});

inline constexpr auto kLandscapeControls = form::Controls({
    form::Group(L"Display", {3, 1, 72, 58}),
    form::Check(kGridBox, L"The grid", {5, 10, 68, 11}),
    form::Check(kAltitudeGraphBox, L"Altitude graph", {5, 22, 68, 11}),
    form::Check(kDirectionBox, L"Moving direction", {5, 34, 68, 11}),
    form::Check(kWayLinesBox, L"Way lines", {5, 46, 68, 11}),
    form::Check(kTrackInZoomBox, L"Include track to auto zoom", {77, 2, 104, 11}),
    form::Check(kLimitPointsBox, L"Restrict the number of points", {77, 14, 104, 11}),
    form::Check(kMoveWithMapsBox, L"Move with maps", {77, 26, 104, 11}),
    form::Check(kSmoothRotateBox, L"Smooth rotate", {77, 38, 104, 11}),
    form::Check(kSmoothZoomBox, L"Smooth zoom", {77, 50, 104, 11}),
    form::Label(L"Coordinates format:", {3, 61, 87, 9}),
    form::DropList(kFormatList, {3, 70, 87, 12}),
    form::Label(L"Units in format:", {92, 61, 87, 9}),
    form::DropList(kUnitsList, {92, 70, 87, 12}),
    form::Label(L"Maps in night mode", {3, 83, 87, 9}),
    form::DropList(kNightStyleList, {3, 92, 87, 12}),
    form::Label(L"Limit zoom auto", {92, 83, 87, 9}),
    form::DropList(kZoomLimitList, {92, 92, 87, 12}),
    form::OkButton({3, 107, 87, 15}),
    form::CancelButton({92, 107, 87, 15}),
});

inline constexpr DialogTemplate kPortrait{110, L"Display", 136, 162, kPortraitControls};
inline constexpr DialogTemplate kLandscape{122, L"Display", 182, 123, kLandscapeControls};

}  // namespace wexa::display_settings
