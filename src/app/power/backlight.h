#pragma once

namespace wexa {

// Holds the backlight at full power, or hands it back to the system with BacklightBySystem.
void ApplyBacklightSetting();

}  // namespace wexa
