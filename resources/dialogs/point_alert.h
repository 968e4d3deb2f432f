/*
 * Lays out the form that chooses a point's alert and can tie it to a speed and a course, each
 * switched on by its own tick box.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::point_alert {

enum : int {
  kAlertList = 1119,
  // The label starts with an empty caption, so code has to supply the speed unit.
  kSpeedUnit = 1306,
  kIfSpeed = 1367,
  kIfCourse = 1368,
  kSpeedLess = 1369,
  kSpeedMore = 1370,
  kSpeed = 1371,
  kCourseLess = 1372,
  kCourseMore = 1373,
  kCourse = 1374,
  kFromTrack = 1375,
};

// To the right of x 79, between y 31 and y 83, the space is left free for the dial. The disabled
// button marks where it begins, at 90, 37; a control added there would cover it.
inline constexpr auto kControls = form::Controls({
    form::Label(L"Alert:", {3, 3, 22, 12}),
    form::DropList(kAlertList, {26, 3, 107, 12}),
    form::Check(kIfSpeed, L"If speed >", {3, 19, 46, 12}),
    form::Edit(kSpeed, {50, 19, 29, 12}, kDigitsOnly),
    form::Label(kSpeedUnit, L"", {81, 19, 20, 12}),
    form::Button(kSpeedLess, L"-", {102, 19, 15, 12}),
    form::Button(kSpeedMore, L"+", {118, 19, 15, 12}),
    form::Check(kIfCourse, L"If Course", {3, 36, 46, 12}),
    form::Edit(kCourse, {50, 36, 29, 12}, kDigitsOnly),
    form::Button(kCourseLess, L"-", {50, 50, 14, 12}),
    form::Button(kCourseMore, L"+", {65, 50, 14, 12}),
    form::Button(kFromTrack, L"Get from track", {3, 65, 76, 14}),
    form::Button(kIconBox, L"P", {90, 37, 16, 16}, kDisabled),  // the corner of the dial
    form::OkButton({3, 83, 64, 17}),
    form::CancelButton({69, 83, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{243, L"GPS Point - Alert", 136, 102, kControls};

}  // namespace wexa::point_alert
