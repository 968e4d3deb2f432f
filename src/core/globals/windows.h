#pragma once

#include "platform/ui/window.h"

namespace wexa {

struct MenuBarTemplate;

// Set when the main window is made, before any other thread runs.
inline Window MainWindow;

// The innermost open dialog, or the main window when none is open. UI thread only.
inline Window CurrentDialogWindow;

// That dialog's own soft keys, or null. SwapMenuBar puts them back from here. UI thread only.
inline const MenuBarTemplate* DialogMenuBar = nullptr;

}  // namespace wexa
