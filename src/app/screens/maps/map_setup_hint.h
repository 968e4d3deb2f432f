#pragma once

#include "app/main_window/banner.h"
#include "app/main_window/go_back.h"
#include "core/globals/state_flags.h"

namespace wexa {

// Has a long press on the map run `reopen`, and says so the first time.
inline void OfferReturnToMapSetup(void (*reopen)()) {
  GoBackDialog = reopen;
  ShowHintOnce(StateFlags, MapSetupHintShown, L"Click on screen to go back\nto map setup");
}

}  // namespace wexa
