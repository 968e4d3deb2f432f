#pragma once

#include "gps/nmea_state.h"
#include "platform/gfx/canvas.h"

namespace wexa {

// Fills the canvas with the receiver's values in the user's units: four lines of two or three, or
// one to a line when it is narrow. `view_heading` stands beside the course.
void DrawFixPanel(Canvas& canvas, const NmeaState& receiver, int view_heading);

}  // namespace wexa
