#pragma once

namespace wexa {

// The screen that the next long press on the map reopens, once, in place of the main menu. A
// screen that shows something on the map sets it:
//
//   GoBackDialog = [] { RunPointsListDialog(); };
inline void (*GoBackDialog)() = nullptr;

}  // namespace wexa
