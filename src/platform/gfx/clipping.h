#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gfx/geometry.h"

// Private to the platform layer. A zoomed map puts corners billions of pixels away, so shapes are
// cut down to the bitmap before anything walks along them.
namespace wexa {

struct ExactPoint {
  double x;
  double y;
};

// The part of the segment that lies in `area`, as two fractions of its length.
std::optional<std::pair<double, double>> ClipSegment(ExactPoint from, ExactPoint to,
                                                     const PixelRect& area);

std::vector<ExactPoint> ClipPolygon(std::vector<ExactPoint> corners, const PixelRect& area);

// The part of `area` that a rectangle of `size` at `corner` covers, wherever that corner is.
constexpr PixelRect ClipPlacement(PixelPoint corner, PixelSize size, const PixelRect& area) {
  const auto end = [](std::int64_t start, int length, int limit) {
    return static_cast<int>(std::min<std::int64_t>(start + length, limit));
  };
  return {std::max(corner.x, area.left), std::max(corner.y, area.top),
          end(corner.x, size.width, area.right), end(corner.y, size.height, area.bottom)};
}

}  // namespace wexa
