#pragma once

namespace wexa {

// Switches the display off, or on again, a moment from now. Any thread.
void RequestDisplayOff();
void RequestDisplayOn();

// What their timers do on the UI thread. Each does nothing when the display is that way already.
void SwitchDisplayOff();
void SwitchDisplayOn();

}  // namespace wexa
