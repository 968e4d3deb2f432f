/*
 * Lays out the track settings: when to delete a track and where to archive it, whether it is
 * permanent or trailing, how many points to keep, and how to join or thin them. Portrait and
 * landscape hold the same ids in different arrangements. The length belongs to the trailing choice
 * and the distance to its tick box, so the code has to read each value together with its switch.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::track_settings {

enum : int {
  kPermanent = 1051,
  kTrailing = 1052,
  kLength = 1053,
  // Plus comes before minus for the length, at 1060 and 1061, but the distance pair is 1063 and
  // 1066. No fixed offset leads from one button to the other.
  kLengthMore = 1060,
  kLengthLess = 1061,
  kJoinBox = 1062,
  kDistanceMore = 1063,
  // This list is captioned "Number of points" and the next "Nb layer points": the budget for the
  // live track is apart from that for layers.
  kLiveBudgetList = 1064,
  kLayerBudgetList = 1065,
  kDistanceLess = 1066,
  kDeleteList = 1092,
  kDistanceBox = 1263,
  kDistance = 1265,
  // Both units have ids so that code can replace the initial "Km" and "m".
  kLengthUnit = 1309,
  kDistanceUnit = 1310,
  kArchiveFolder = 1390,
  kBrowse = 1391,
};

// The trailing row fits inside the group: its plus button ends at 116 + 14 = 130, and the frame at
// 133. The distance field gets a row of its own at y 127, as its tick box, ending at 113, leaves
// too little room beside it.
inline constexpr auto kPortraitControls = form::Controls({
    form::Label(L"Delete track:", {3, 3, 50, 12}),
    form::DropList(kDeleteList, {55, 3, 78, 12}),
    form::Edit(kArchiveFolder, {3, 17, 113, 12}),
    form::Button(kBrowse, L">", {118, 17, 15, 12}),
    form::Group(L"Type of track", {3, 31, 130, 37}),
    form::Radio(kPermanent, L"Permanent", {6, 40, 56, 12}, kStartsGroup),
    form::Radio(kTrailing, L"Trailing over", {6, 53, 54, 12}),
    form::Edit(kLength, {61, 53, 25, 12}),
    form::Label(kLengthUnit, L"Km", {87, 53, 13, 12}),
    form::Button(kLengthLess, L"-", {101, 53, 14, 12}),
    form::Button(kLengthMore, L"+", {116, 53, 14, 12}),
    form::Label(L"Number of points", {3, 71, 74, 12}),
    form::DropList(kLiveBudgetList, {79, 71, 54, 12}),
    form::Label(L"Nb layer points", {3, 85, 74, 12}),
    form::DropList(kLayerBudgetList, {79, 85, 54, 12}),
    form::Check(kJoinBox, L"Join far points", {3, 101, 74, 12}),
    form::Label(L"Color:", {88, 101, 26, 12}),
    form::ColourBoxAt(117, 99),
    form::Check(kDistanceBox, L"Min. between 2 pts:", {3, 115, 110, 11}),
    form::Edit(kDistance, {55, 127, 31, 12}),
    form::Label(kDistanceUnit, L"m", {87, 127, 13, 12}),
    form::Button(kDistanceLess, L"-", {102, 127, 15, 12}),
    form::Button(kDistanceMore, L"+", {118, 127, 15, 12}),
    form::OkButton({3, 143, 64, 17}),
    form::CancelButton({69, 143, 64, 17}),
});

// The archive folder moves up beside the delete list, and the radio buttons share one row with the
// length, whose last button ends at 176 inside a frame ending at 179. The distance also joins its
// tick box on one row. The colour controls come before the join box here and after it in portrait,
// so rely on ids and not on list order.
inline constexpr auto kLandscapeControls = form::Controls({
    form::Label(L"Delete track:", {3, 3, 46, 12}),
    form::DropList(kDeleteList, {50, 3, 58, 12}),
    form::Edit(kArchiveFolder, {110, 3, 53, 12}),
    form::Button(kBrowse, L">", {164, 3, 15, 12}),
    form::Group(L"Type of track", {3, 17, 176, 25}),
    form::Radio(kPermanent, L"Permanent", {6, 26, 49, 12}, kStartsGroup),
    form::Radio(kTrailing, L"Trailing over", {56, 26, 53, 12}),
    form::Edit(kLength, {110, 26, 23, 12}),
    form::Label(kLengthUnit, L"Km", {134, 26, 13, 12}),
    form::Button(kLengthLess, L"-", {147, 26, 14, 12}),
    form::Button(kLengthMore, L"+", {162, 26, 14, 12}),
    form::Label(L"Number of points", {3, 45, 64, 12}),
    form::DropList(kLiveBudgetList, {68, 45, 47, 12}),
    form::Label(L"Nb layer points", {3, 59, 64, 12}),
    form::DropList(kLayerBudgetList, {68, 59, 47, 12}),
    form::Label(L"Color:", {134, 52, 26, 12}),
    form::ColourBoxAt(163, 50),
    form::Check(kJoinBox, L"Join far points", {3, 73, 112, 12}),
    form::Check(kDistanceBox, L"Min. between 2 pts:", {3, 86, 92, 12}),
    form::Edit(kDistance, {102, 86, 31, 12}),
    form::Label(kDistanceUnit, L"m", {134, 86, 13, 12}),
    form::Button(kDistanceLess, L"-", {148, 86, 15, 12}),
    form::Button(kDistanceMore, L"+", {164, 86, 15, 12}),
    form::OkButton({3, 101, 87, 17}),
    form::CancelButton({92, 101, 87, 17}),
});

inline constexpr DialogTemplate kPortrait{111, L"Track", 136, 162, kPortraitControls};
// The height is 120, where the other landscape templates have 110, since the buttons end at 101 +
// 17 = 118. The numbers 111 and 119 tell the two orientations apart.
inline constexpr DialogTemplate kLandscape{119, L"Track", 182, 120, kLandscapeControls};

}  // namespace wexa::track_settings
