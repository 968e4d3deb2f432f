#pragma once

#include "app/screens/framework/dialog_screen.h"

namespace wexa {

// On a Smartphone, lends the soft keys to the list or tree that has the focus, as "Previous" and
// "Next". True when nothing more is to be done about the event.
bool HandleDialogNavigation(const DialogScreen& screen, const DialogEvent& event);

// For a screen that is about to be shown: gives the first focus to OK, where the keyboard would
// otherwise cover the screen before the user has seen it.
void ChooseFirstFocus(const DialogScreen& screen);

}  // namespace wexa
