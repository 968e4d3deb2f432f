#pragma once

#include "mapview/controls/button_layout.h"
#include "mapview/controls/panel.h"
#include "platform/gfx/geometry.h"

namespace wexa {

// The pen on the map. A press becomes a tap, a long press or a drag, unless an on-screen button or
// the data panel takes it. While the display is off the pen only switches it on.

void OnPenDown(PixelPoint point);
void OnPenMove(PixelPoint point, bool pen_down);
void OnPenUp();

// What LongPressTimer does.
void OnLongPress();

// A key was handled: the press that is under way, if any, comes to nothing.
void AbandonPress();

// Presses that keys make. Like any other they bring the on-screen buttons back.
void VirtualTap();
void VirtualTap(OnScreenButton button);
void VirtualTap(PanelZone zone);

// Shows the on-screen buttons for the next five seconds.
void ShowButtons();

}  // namespace wexa
