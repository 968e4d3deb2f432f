#pragma once

#include <vector>

#include "platform/gfx/geometry.h"

namespace wexa {

// Where the route, the tracks and the graphs gather the vertices of a line. It only ever grows.
using PolylineBuffer = std::vector<PixelPoint>;

// Empties the buffer and makes room for `count` vertices. False, after a report, when memory has
// run out: the line is then left out.
bool EnsurePointBuffer(PolylineBuffer& buffer, int count);

}  // namespace wexa
