#pragma once

#include "platform/gfx/bitmap.h"

namespace wexa::demo {

// The whole landscape as a square walkers' map, north up.
Bitmap DrawMapPicture();

}  // namespace wexa::demo
