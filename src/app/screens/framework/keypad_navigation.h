#pragma once

#include "app/screens/framework/dialog_screen.h"

namespace wexa {

// On a Smartphone, lends the soft keys to the list or tree that has the focus, as "Previous" and
// "Next". True when nothing more is to be done about the event.
bool HandleDialogNavigation(const DialogScreen& screen, const DialogEvent& event);

}  // namespace wexa
