#pragma once

#include "platform/ui/menu_template.h"

namespace wexa {

inline constexpr int SoftKeyLeftCommand = 40073;
inline constexpr int SoftKeyRightCommand = 40074;

// What a Smartphone shows under the map, and under a dialog that has no menu.
inline constexpr MenuBarTemplate kBlankMenuBar{{SoftKeyLeftCommand, L" "},
                                               {SoftKeyRightCommand, L" "}};

}  // namespace wexa
