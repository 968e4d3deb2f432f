#pragma once

#include "app/screens/framework/dialog_screen.h"

// These do nothing unless the option "Alternative keyboard" is on.
namespace wexa {

// For a control that has just got the focus: when it takes a line of text, opens the on-screen
// keyboard on it once the current event has been handled.
void ShowKeyboardForField(const DialogScreen& screen, int id);

// For a screen that is about to be shown: gives the focus to OK where the keyboard would otherwise
// cover the screen before the user has seen it.
void KeepFirstFocusOffFields(const DialogScreen& screen);

}  // namespace wexa
