#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/dialog_template.h"

// What the dialog templates of this folder are written with.
namespace wexa {

// Ids that mean the same in every dialog. kOk is also the title bar's "ok", and most "Back"
// buttons.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kColourBox = 1308;
inline constexpr int kIconBox = 1332;

// The fields of a position. UTM puts the northing and the easting in the first two.
inline constexpr int kLatitudeField = 1001;
inline constexpr int kLongitudeField = 1002;
inline constexpr int kLatitudeLabel = 1313;
inline constexpr int kLongitudeLabel = 1314;
inline constexpr int kZoneField = 1316;
inline constexpr int kZoneLabel = 1317;

inline constexpr std::wstring_view kCancelCaption = L"Cancel";

namespace form {

// In dialog units. A control that its screen arranges at run time needs no place.
struct Place {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

constexpr ControlTemplate Make(ControlKind kind, int id, std::wstring_view text, Place place,
                               std::uint32_t style = 0) {
  return {kind, id, text, place.x, place.y, place.width, place.height, style};
}

constexpr ControlTemplate Label(int id, std::wstring_view text, Place place = {},
                                std::uint32_t style = 0) {
  return Make(ControlKind::kLabel, id, text, place, style);
}

// One that no code refers to.
constexpr ControlTemplate Label(std::wstring_view text, Place place, std::uint32_t style = 0) {
  return Label(0, text, place, style);
}

constexpr ControlTemplate Group(int id, std::wstring_view text, Place place) {
  return Make(ControlKind::kGroupBox, id, text, place);
}

constexpr ControlTemplate Group(std::wstring_view text, Place place) {
  return Group(0, text, place);
}

constexpr ControlTemplate Button(int id, std::wstring_view text, Place place = {},
                                 std::uint32_t style = 0) {
  return Make(ControlKind::kButton, id, text, place, style);
}

constexpr ControlTemplate OkButton(Place place = {}) {
  return Button(kOk, L"OK", place, kDefaultButton);
}

constexpr ControlTemplate CancelButton(Place place = {}) {
  return Button(kCancel, kCancelCaption, place);
}

constexpr ControlTemplate BackButton(Place place = {}) { return Button(kOk, L"Back", place); }

constexpr ControlTemplate Check(int id, std::wstring_view text, Place place) {
  return Make(ControlKind::kCheckBox, id, text, place);
}

// The first of each set has the style kStartsGroup.
constexpr ControlTemplate Radio(int id, std::wstring_view text, Place place,
                                std::uint32_t style = 0) {
  return Make(ControlKind::kRadioButton, id, text, place, style);
}

constexpr ControlTemplate Edit(int id, Place place = {}, std::uint32_t style = 0) {
  return Make(ControlKind::kEdit, id, {}, place, style);
}

// The place of these two is that of the closed control.
constexpr ControlTemplate DropList(int id, Place place = {}, std::uint32_t style = 0) {
  return Make(ControlKind::kDropList, id, {}, place, style);
}

constexpr ControlTemplate Combo(int id, Place place = {}, std::uint32_t style = 0) {
  return Make(ControlKind::kComboBox, id, {}, place, style);
}

constexpr ControlTemplate Tree(int id, Place place = {}) {
  return Make(ControlKind::kTree, id, {}, place);
}

constexpr ControlTemplate Scroll(int id, Place place = {}) {
  return Make(ControlKind::kScrollBar, id, {}, place);
}

// These two buttons are never seen: they mark where a box is drawn, and take the keypad's focus.
constexpr ControlTemplate ColourBoxAt(int x, int y) {
  return Button(kColourBox, L"C", {x, y, 16, 16});
}

constexpr ControlTemplate IconBoxAt(int x, int y) { return Button(kIconBox, L"P", {x, y, 16, 16}); }

// Not constexpr, so that reaching it stops the compiler.
void TwoControlsShareAnId();

// The controls of a template, in the order that the focus visits them. Gives those without an id a
// negative one.
template <std::size_t kCount>
consteval std::array<ControlTemplate, kCount> Controls(const ControlTemplate (&listed)[kCount]) {
  std::array<ControlTemplate, kCount> controls = std::to_array(listed);
  int unnamed = 0;
  for (std::size_t i = 0; i < kCount; ++i) {
    if (controls[i].id == 0) controls[i].id = --unnamed;
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (controls[earlier].id == controls[i].id) TwoControlsShareAnId();
    }
  }
  return controls;
}

}  // namespace form
}  // namespace wexa
