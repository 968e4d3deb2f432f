#pragma once

#include "app/screens/framework/dialog_screen.h"

namespace wexa {

// True, with the option "Alternative keyboard", for a control that takes a line of text.
bool OpensKeyboard(const ControlTemplate& control);

// For a control that has just got the focus: when it is such a one, opens the on-screen keyboard on
// it once the current event has been handled.
void ShowKeyboardForField(const DialogScreen& screen, int id);

}  // namespace wexa
