#pragma once

#include <atomic>

namespace wexa {

// Every pixel metric is multiplied by this: 1, or 2 on a large screen. The map view sets it when
// it is made, before any other thread runs.
inline int ScreenFactor = 1;

// The diagonal of the main window's client area in pixels, set at the same moment.
inline std::atomic<int> ScreenDiagonal = 400;

}  // namespace wexa
