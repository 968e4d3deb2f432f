/*
 * Lays out the form for a map's name, its file and the coordinates of its corners, in portrait and
 * landscape. Four radio buttons share one set of latitude, longitude and zone fields, so the
 * fields can show one corner at a time and the code must keep the values of the other three. Both
 * arrangements use the same ids.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::map_dialog {

enum : int {
  kSaveAndTest = 3,
  kNameField = 1005,
  kFileField = 1188,
  kBrowse = 1189,
  kImport = 1198,
  // As the ids are consecutive, an id minus kUpLeft is the corner's index: kDownLeft gives 1289 -
  // 1287 = 2. A new id in between or a changed order would break the match.
  kUpLeft = 1287,  // the four follow the order of MapCorner
  kUpRight = 1288,
  kDownLeft = 1289,
  kDownRight = 1290,
};

// kStartsGroup is on the first radio button alone, which makes the four a single choice; keep them
// next to each other. The coordinate labels have ids as well, so code can reach them.
inline constexpr auto kControls = form::Controls({
    form::Label(L"Name", {3, 3, 22, 12}),
    form::Edit(kNameField, {26, 3, 107, 12}),
    form::Label(L"File", {3, 17, 22, 12}),
    form::Edit(kFileField, {26, 17, 90, 12}),
    form::Button(kBrowse, L">", {118, 17, 15, 12}),
    form::Group(L"Corners", {3, 32, 130, 80}),
    form::Radio(kUpLeft, L"Up Left", {7, 41, 59, 12}, kStartsGroup),
    form::Radio(kUpRight, L"Up Right", {70, 41, 59, 12}),
    form::Radio(kDownLeft, L"Down Left", {7, 54, 59, 12}),
    form::Radio(kDownRight, L"Down Right", {70, 54, 59, 12}),
    form::Label(kLatitudeLabel, L"Latitude", {7, 69, 38, 12}),
    form::Edit(kLatitudeField, {46, 69, 83, 12}),
    form::Label(kLongitudeLabel, L"Longitude", {7, 83, 38, 12}),
    form::Edit(kLongitudeField, {46, 83, 83, 12}),
    form::Label(kZoneLabel, L"Zone", {7, 97, 38, 12}),
    form::Edit(kZoneField, {46, 97, 30, 12}),
    form::Button(kImport, L"Import", {3, 115, 64, 17}),
    form::Button(kSaveAndTest, L"Save and test", {69, 115, 64, 17}),
    form::OkButton({3, 134, 64, 17}),
    form::CancelButton({69, 134, 64, 17}),
});

// The four command buttons move into a column at x 125, just past the corner group, which ends at
// 3 + 120 = 123. The radio buttons are 11 high instead of 12 to save height.
inline constexpr auto kLandscapeControls = form::Controls({
    form::Label(L"Name", {3, 3, 22, 12}),
    form::Edit(kNameField, {26, 3, 153, 12}),
    form::Label(L"File", {3, 17, 22, 12}),
    form::Edit(kFileField, {26, 17, 136, 12}),
    form::Button(kBrowse, L">", {164, 17, 15, 12}),
    form::Group(L"Corners", {3, 31, 120, 77}),
    form::Radio(kUpLeft, L"Up Left", {7, 40, 55, 11}, kStartsGroup),
    form::Radio(kUpRight, L"Up Right", {64, 40, 55, 11}),
    form::Radio(kDownLeft, L"Down Left", {7, 52, 55, 11}),
    form::Radio(kDownRight, L"Down Right", {64, 52, 55, 11}),
    form::Label(kLatitudeLabel, L"Latitude", {7, 65, 38, 12}),
    form::Edit(kLatitudeField, {46, 65, 73, 12}),
    form::Label(kLongitudeLabel, L"Longitude", {7, 79, 38, 12}),
    form::Edit(kLongitudeField, {46, 79, 73, 12}),
    form::Label(kZoneLabel, L"Zone", {7, 93, 38, 12}),
    form::Edit(kZoneField, {46, 93, 30, 12}),
    form::Button(kImport, L"Import", {125, 34, 54, 17}),
    form::Button(kSaveAndTest, L"Save and test", {125, 53, 54, 17}),
    form::OkButton({125, 72, 54, 17}),
    form::CancelButton({125, 91, 54, 17}),
});

inline constexpr DialogTemplate kPortrait{146, L"Map", 136, 153, kControls};
// The number is 146 in both orientations; only the size and the control list differ.
inline constexpr DialogTemplate kLandscape{146, L"Map", 182, 110, kLandscapeControls};

}  // namespace wexa::map_dialog
