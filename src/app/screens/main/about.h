#pragma once

namespace wexa {

// While Initialising is set it is the splash screen: it loads the start-up data, clears that flag
// and closes by itself.
void RunAboutDialog();

}  // namespace wexa
