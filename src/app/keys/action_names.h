#pragma once

#include <string_view>

#include "app/settings/key_action_table.h"

namespace wexa {

// As lists and buttons show it.
std::wstring_view ActionName(KeyAction action);

// True for an action that acts only in some modes of the view: only after such a one does a chain
// have a use for a further slot.
bool IsConditional(KeyAction action);

}  // namespace wexa
