#pragma once

#include "app/settings/key_action_table.h"

namespace wexa {

enum class ActionResult {
  kNotAvailable = 0,  // the next action of the chain gets its turn
  kDone = 1,
  kDoneWithBanner = 2,
};

// For the main window, which saves and redraws afterwards. Returns once any screen has closed.
ActionResult ExecuteKeyAction(KeyAction action);

}  // namespace wexa
