#pragma once

#include "platform/gfx/font.h"

namespace wexa {

// What the dialogs are laid out by. Lengths are pixels.
inline int TaskBarHeight = 0;  // the title bar above the main window
inline int MenuBarHeight = 0;  // the soft keys of a Smartphone; 0 on a Pocket PC

inline int FontCellWidth = 6;
inline int FontCellHeight = 14;
inline Font NormalFont{6, 14};
inline Font ButtonFont{6, 14, true};
inline Font SmallFont{8, 21};  // for trees; the largest of the three

// Sets all of the above, and WideScreen, for the present screen.
void MeasureScreen();

}  // namespace wexa
