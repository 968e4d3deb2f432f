/*
 * Lays out the form that adds or edits a GPS point: its group, name, position, display, alert,
 * colour and icon. The controls it shares with the group update take their ids from point_style,
 * and the rest are declared here. The portrait and landscape lists hold the same ids, so the code
 * behind the form need not depend on the orientation.
 */
#pragma once

#include "resources/dialogs/form.h"
#include "resources/dialogs/point_style.h"

namespace wexa::point_editor {

using namespace point_style;

// A constant declared here under a name that point_style also uses would hide the shared one
// without a compiler error. The values must also differ from the shared ones, such as kGroup at
// 1113, as both kinds sit in one dialog.
enum : int {
  kUseGps = 3,
  kRemove = 4,
  kName = 1005,
  // The title has an id because "Add Point" is only its starting text; code can change it.
  kTitle = 1007,
  kUseManual = 1065,
  kComment = 1290,
};

// The zone label stands beside the latitude and its field beside the longitude, so the two rows
// hold three values. The two location buttons are 20 high, which leaves room for their captions to
// wrap. The alert button starts without a caption and gets it from code.
inline constexpr auto kPortraitControls = form::Controls({
    form::Label(kTitle, L"Add Point", {3, 1, 130, 10}, kCentred),
    form::Label(L"Group", {3, 12, 39, 12}),
    form::Combo(kGroup, {43, 12, 90, 12}, kSorted),
    form::Label(L"Name", {3, 26, 39, 12}),
    form::Edit(kName, {43, 26, 73, 12}),
    form::Button(kComment, L">", {118, 26, 15, 12}),
    form::Label(kLatitudeLabel, L"Latitude:", {3, 40, 39, 12}),
    form::Edit(kLatitudeField, {43, 40, 63, 12}),
    form::Label(kLongitudeLabel, L"Longitude:", {3, 54, 39, 12}),
    form::Edit(kLongitudeField, {43, 54, 63, 12}),
    form::Label(kZoneLabel, L"Zone", {108, 40, 25, 12}),
    form::Edit(kZoneField, {108, 54, 25, 12}),
    form::Button(kUseGps, L"Use GPS location", {3, 67, 64, 20}),
    form::Button(kUseManual, L"Use manual location", {69, 67, 64, 20}),
    form::Label(L"Disp:", {3, 88, 20, 12}),
    form::DropList(kDisplayList, {24, 88, 53, 12}),
    form::DropList(kLabelList, {79, 88, 54, 12}),
    form::Check(kCourseAndDistance, L"+ Course and dist.", {3, 102, 76, 12}),
    form::Label(L"Alert:", {3, 116, 20, 12}),
    form::Button(kAlertButton, L"", {24, 116, 53, 12}),
    form::Label(L"Color:", {83, 101, 24, 9}),
    form::ColourBoxAt(84, 110),
    form::IconBoxAt(110, 110),
    form::Button(kRemove, L"Suppr.", {3, 133, 42, 17}),
    form::OkButton({47, 133, 42, 17}),
    form::CancelButton({91, 133, 42, 17}),
});

// Several captions are shorter here, such as "Lat:" for "Latitude:", so code must not recognise a
// label by its text. The location buttons are 76 wide and 12 high, for a caption on one line.
inline constexpr auto kLandscapeControls = form::Controls({
    form::Label(kTitle, L"Add Point", {3, 1, 176, 11}, kCentred),
    form::Label(L"Grp.", {3, 14, 20, 12}),
    form::Combo(kGroup, {24, 14, 55, 12}, kSorted),
    form::Label(L"Name", {81, 14, 21, 12}),
    form::Edit(kName, {103, 14, 59, 12}),
    form::Button(kComment, L">", {164, 14, 15, 12}),
    form::Label(kLatitudeLabel, L"Lat:", {3, 29, 20, 12}),
    form::Edit(kLatitudeField, {24, 29, 55, 12}),
    form::Label(kLongitudeLabel, L"Lon:", {3, 43, 20, 12}),
    form::Edit(kLongitudeField, {24, 43, 55, 12}),
    form::Label(kZoneLabel, L"Zone", {81, 29, 20, 12}),
    form::Edit(kZoneField, {81, 43, 20, 12}),
    form::Button(kUseGps, L"Use GPS location", {103, 29, 76, 12}),
    form::Button(kUseManual, L"Use manual location", {103, 43, 76, 12}),
    form::Label(L"Disp:", {3, 59, 20, 12}),
    form::DropList(kDisplayList, {24, 59, 55, 12}),
    form::DropList(kLabelList, {81, 59, 72, 12}),
    form::IconBoxAt(160, 59),
    form::Label(L"Alert:", {3, 73, 20, 12}),
    form::Button(kAlertButton, L"", {24, 73, 55, 12}),
    form::Check(kCourseAndDistance, L"+ Course and dist.", {81, 73, 76, 12}),
    form::Label(L"Col.:", {3, 90, 20, 17}),
    form::ColourBoxAt(25, 90),
    form::Button(kRemove, L"Suppr.", {49, 90, 42, 17}),
    form::OkButton({93, 90, 42, 17}),
    form::CancelButton({137, 90, 42, 17}),
});

inline constexpr DialogTemplate kPortrait{104, L"GPS Point", 136, 151, kPortraitControls};
// Unlike the map forms, the two orientations have different numbers, 104 and 118, so code that
// looks for this dialog by number has to know both.
inline constexpr DialogTemplate kLandscape{118, L"GPS Point", 182, 110, kLandscapeControls};

}  // namespace wexa::point_editor
