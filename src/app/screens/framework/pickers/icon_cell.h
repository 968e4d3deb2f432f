#pragma once

#include "platform/gfx/canvas.h"

namespace wexa {

// One of the view's point icons in a white square, whose outline is doubled when it is `marked`.
void DrawIconCell(Canvas& canvas, const PixelRect& cell, int icon, Colour outline, bool marked);

}  // namespace wexa
