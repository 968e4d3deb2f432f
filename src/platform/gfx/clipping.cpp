/*
 * Cuts segments and polygons to a rectangle by their signed depth inside each of its four edges.
 * Both functions find a crossing from the depths at the two ends, as start / (start - end).
 */
#include "platform/gfx/clipping.h"

#include <array>

namespace wexa {
namespace {

// How far the point lies inside each of the four edges; negative outside.
std::array<double, 4> Depths(ExactPoint point, const PixelRect& area) {
  return {point.x - area.left, area.right - point.x, point.y - area.top, area.bottom - point.y};
}

}  // namespace

std::optional<std::pair<double, double>> ClipSegment(ExactPoint from, ExactPoint to,
                                                     const PixelRect& area) {
  const auto start = Depths(from, area);
  const auto end = Depths(to, area);
  double enter = 0;
  double leave = 1;
  for (std::size_t edge = 0; edge < start.size(); ++edge) {
    if (start[edge] < 0 && end[edge] < 0) return std::nullopt;
    // For x from -5 to 15 in an area from 0 to 10, the left edge gives 5 / 20 = 0.25 to enter and
    // the right edge 15 / 20 = 0.75 to leave.
    if (start[edge] < 0) enter = std::max(enter, start[edge] / (start[edge] - end[edge]));
    if (end[edge] < 0) leave = std::min(leave, start[edge] / (start[edge] - end[edge]));
  }
  if (enter > leave) return std::nullopt;
  return std::pair{enter, leave};
}

std::vector<ExactPoint> ClipPolygon(std::vector<ExactPoint> corners, const PixelRect& area) {
  std::vector<ExactPoint> kept;
  for (std::size_t edge = 0; edge < 4 && !corners.empty(); ++edge) {
    kept.clear();
    ExactPoint from = corners.back();
    for (const ExactPoint to : corners) {
      const double start = Depths(from, area)[edge];
      const double end = Depths(to, area)[edge];
      if ((start < 0) != (end < 0)) {
        // One depth is negative and the other is not, so the divisor is never zero.
        const double share = start / (start - end);
        kept.push_back({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
      }
      if (end >= 0) kept.push_back(to);
      from = to;
    }
    // What one edge leaves is the input for the next.
    corners.swap(kept);
  }
  return corners;
}

}  // namespace wexa
