#pragma once

#include <functional>

namespace wexa {

// From the main menu.
void RunAboutDialog();

// The same box at start-up, shown while `load` runs, which ends by clearing Initialising. It closes
// two seconds after it opened, or at a tap, but not before.
void RunSplashScreen(const std::function<void()>& load);

}  // namespace wexa
