/*
 * Lays out the form that changes chosen properties of points together. A tick box goes with each
 * property, so that a value can be shown without being applied. The value controls take their ids
 * from point_style, as in the point editor, while the tick boxes are declared here. Portrait and
 * landscape hold the same ids.
 */
#pragma once

#include "resources/dialogs/form.h"
#include "resources/dialogs/point_style.h"

namespace wexa::point_update {

using namespace point_style;

enum : int {
  kGroupTick = 1105,
  kDisplayTick = 1106,
  kColourTick = 1107,
  kLabelTick = 1108,
  // The alert has two tick boxes: this one goes with the plain alert list, and
  // kAlertWithOptionsTick with the button that stands for the alert and its options.
  kAlertTick = 1115,
  kAlertWithOptionsTick = 1372,
};

// Each letter has a line of its own, so the word runs down the left edge in a label only 9 wide.
inline constexpr std::wstring_view kUpdateDownwards = L"U\np\nd\na\nt\ne";

// The downward label ends at 3 + 116 = 119, above the buttons at 123. The course and distance box
// is indented to x 22 because it belongs to the name display above it and has no tick box of its
// own.
inline constexpr auto kPortraitControls = form::Controls({
    form::Label(kUpdateDownwards, {1, 3, 9, 116}, kCentred),
    form::Check(kGroupTick, L"The group", {12, 3, 56, 12}),
    form::Combo(kGroup, {69, 3, 64, 12}, kSorted),
    form::Check(kDisplayTick, L"The display", {12, 17, 56, 12}),
    form::DropList(kDisplayList, {69, 17, 64, 12}),
    form::Check(kLabelTick, L"Disp name", {12, 31, 56, 12}),
    form::DropList(kLabelList, {69, 31, 64, 12}),
    form::Check(kCourseAndDistance, L"Course / dist.", {22, 48, 66, 12}),
    form::IconBoxAt(91, 46),
    form::Check(kAlertTick, L"The alert", {12, 69, 56, 12}),
    form::DropList(kAlertList, {69, 69, 64, 12}),
    form::Check(kAlertWithOptionsTick, L"The alert + options", {12, 82, 56, 19}),
    form::Button(kAlertButton, L"", {69, 85, 64, 13}),
    form::Check(kColourTick, L"The color", {12, 104, 56, 12}),
    form::ColourBoxAt(69, 102),
    form::OkButton({3, 123, 64, 17}),
    form::CancelButton({69, 123, 64, 17}),
});

// The values move to x 91, and the course and distance box goes under the label list instead of
// under its tick box. The colour tick box is cut to 48 so that the colour box fits at x 62, left
// of the OK button at 91.
inline constexpr auto kLandscapeControls = form::Controls({
    form::Label(kUpdateDownwards, {1, 3, 9, 84}, kCentred),
    form::Check(kGroupTick, L"The group", {12, 3, 78, 12}),
    form::Combo(kGroup, {91, 3, 88, 12}, kSorted),
    form::Check(kDisplayTick, L"The display", {12, 17, 78, 12}),
    form::DropList(kDisplayList, {91, 17, 88, 12}),
    form::Check(kLabelTick, L"Disp name", {12, 31, 78, 12}),
    form::DropList(kLabelList, {91, 31, 66, 12}),
    form::Check(kCourseAndDistance, L"Course / dist.", {91, 45, 66, 12}),
    form::IconBoxAt(161, 33),
    form::Check(kAlertTick, L"The alert", {12, 59, 78, 12}),
    form::DropList(kAlertList, {91, 59, 88, 12}),
    form::Check(kAlertWithOptionsTick, L"The alert + options", {12, 73, 78, 12}),
    form::Button(kAlertButton, L"", {91, 73, 88, 12}),
    form::Check(kColourTick, L"The color", {12, 92, 48, 12}),
    form::ColourBoxAt(62, 90),
    form::OkButton({91, 90, 43, 17}),
    form::CancelButton({136, 90, 43, 17}),
});

inline constexpr DialogTemplate kPortrait{132, L"Update", 136, 142, kPortraitControls};
// The number differs from portrait's 132, so code must accept both.
inline constexpr DialogTemplate kLandscape{138, L"Update", 182, 110, kLandscapeControls};

}  // namespace wexa::point_update
