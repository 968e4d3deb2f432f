#pragma once

namespace wexa {

// True on a device that is worked by keys alone.
bool IsSmartphone();

// A length meant for a 240-pixel screen, scaled to the main window's shorter side and rounded up.
int ScaleToScreen(int length);

}  // namespace wexa
