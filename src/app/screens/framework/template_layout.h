#pragma once

#include "app/screens/framework/dialog_screen.h"

namespace wexa {

// Null when the template has no such control.
const ControlTemplate* FindControl(const DialogTemplate& layout, int id);

// Whether the room that the screen leaves to a dialog is at least as wide as it is high.
bool UseLandscapeTemplate();

// Gives the dialog its menu bar (null for none) and its controls their fonts.
void InitDialogLayout(const DialogScreen& screen, const MenuBarTemplate* menu);

// Scales the template to the client area and moves every control to its place. The template keeps
// its proportions unless `stretch` is set.
void PlaceControls(DialogScreen& screen, bool stretch);

}  // namespace wexa
