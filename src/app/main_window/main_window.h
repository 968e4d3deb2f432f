#pragma once

#include "platform/ui/window.h"

namespace wexa {

// The window that shows the map. Its events drive the whole run, from start-up to shutdown.
bool MainWindowProc(Window window, const WindowEvent& event);

}  // namespace wexa
