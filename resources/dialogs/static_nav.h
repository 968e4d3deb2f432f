/*
 * Lays out the form that sets the NMEA/Sirf rate and shows or forces the receiver's static
 * navigation mode.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::static_nav {

enum : int {
  kDisplayStatus = 3,
  kForceOn = 4,
  kForceOff = 5,
  kInitialiseNmea = 6,
  kVerifyBox = 1098,
  kRateList = 1307,
};

// The group frame ends at 31 + 50 = 81 and holds the three static navigation buttons; the NMEA
// button at y 84 is outside it.
inline constexpr auto kControls = form::Controls({
    form::Label(L"NMEA/Sirf rate", {3, 3, 64, 12}),
    form::DropList(kRateList, {69, 3, 64, 12}),
    form::Check(kVerifyBox, L"Verify", {3, 17, 130, 12}),
    form::Group(L"Static Nav", {3, 31, 130, 50}),
    form::Button(kDisplayStatus, L"Display status", {7, 41, 122, 17}),
    form::Button(kForceOn, L"Force to ON", {7, 60, 60, 17}),
    form::Button(kForceOff, L"Force to OFF", {69, 60, 60, 17}),
    form::Button(kInitialiseNmea, L"Initialize mode NMEA", {3, 84, 130, 17}),
    form::BackButton({3, 105, 130, 17}),
});

inline constexpr DialogTemplate kPortrait{241, L"GPS", 136, 124, kControls};

}  // namespace wexa::static_nav
