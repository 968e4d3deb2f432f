#pragma once

#include "app/settings/key_action_table.h"
#include "platform/ui/key.h"

namespace wexa {

// The keys on the map. While the display is off a key only switches it on.

// '1' to '6' press the on-screen buttons, the other digits drag the view, and Enter and the arrows
// run their chains of the KeyActionTable.
void OnKeyDown(Key key);
void OnKeyUp();

// Tries the key's actions in turn until one is available.
void OnActionKey(ActionKey key);

// Has the map run one action once the current event has been handled.
void PostKeyAction(KeyAction action);
void OnKeyActionMessage(KeyAction action);

}  // namespace wexa
