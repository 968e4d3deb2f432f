/*
 * Prepares a reused vertex buffer, so that a line can be gathered without growing it on the way.
 */
#include "mapview/paint/polyline_buffer.h"

#include <utility>

#include "core/allocation.h"

namespace wexa {

bool EnsurePointBuffer(PolylineBuffer& buffer, int count) {
  constexpr int kSpareVertices = 1000;
  // A buffer too small for 600 vertices is given 1600, so a line that lengthens slowly seldom
  // allocates.
  buffer.clear();
  return std::cmp_greater_equal(buffer.capacity(), count) ||
         TryAllocate(618, [&] { buffer.reserve(count + kSpareVertices); });
}

}  // namespace wexa
