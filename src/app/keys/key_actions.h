#pragma once

#include "app/keys/action_result.h"
#include "app/settings/key_action_table.h"

namespace wexa {

// For the main window, which saves and redraws afterwards. Returns once any screen has closed.
ActionResult ExecuteKeyAction(KeyAction action);

}  // namespace wexa
