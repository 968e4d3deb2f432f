#pragma once

#include "resources/dialogs/form.h"

namespace wexa::alert_type {

enum : int { kProximity = 1278, kAltitude = 1279, kUneven = 1280, kSpeed = 1281, kClimb = 1282 };

inline constexpr auto kControls = form::Controls({
    form::Button(kProximity, L"Proximity alert"),
    form::Button(kAltitude, L"Altitude alert"),
    form::Button(kUneven, L"Uneven alert"),
    form::Button(kSpeed, L"Speed alert"),
    form::Button(kClimb, L"Climb speed alert"),
    form::BackButton(),
});

inline constexpr DialogTemplate kPortrait{223, L"Type of alert", 138, 118, kControls};

}  // namespace wexa::alert_type
