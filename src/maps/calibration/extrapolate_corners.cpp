/*
 * Extends four known points to the corners of the image. For each corner a guide line is laid
 * through the pixel, its crossings with the top and bottom pair of points get interpolated
 * positions, and the corner is interpolated between those two. One corner that cannot be placed
 * makes the whole result empty.
 */
#include "maps/calibration/extrapolate_corners.h"

#include <cmath>

namespace wexa {
namespace {

constexpr PlanePoint kStraightUp{0, -100};

LatLon Interpolate(LatLon from, LatLon to, double fraction) {
  // The fraction may lie outside 0 to 1, which is how the corners are reached. With points at x =
  // 100 and 900 and longitudes 10 and 18, a vertical guide at x = 0 has the fraction -0.125 and
  // gives longitude 9.
  return {from.Latitude + fraction * (to.Latitude - from.Latitude),
          from.Longitude + fraction * (to.Longitude - from.Longitude)};
}

std::optional<CalibrationPoint> CrossEdge(const CalibrationPoint& start,
                                          const CalibrationPoint& end, const PlaneLine& guide) {
  const auto crossing = IntersectSegments({start.pixel, end.pixel}, guide);
  if (!crossing) return std::nullopt;
  return CalibrationPoint{crossing->point,
                          Interpolate(start.position, end.position, crossing->fraction)};
}

std::optional<LatLon> PositionOf(PlanePoint pixel, const CalibrationPoints& points) {
  const auto sides_meet = IntersectSegments({points[kTopLeft].pixel, points[kBottomLeft].pixel},
                                            {points[kTopRight].pixel, points[kBottomRight].pixel});
  const PlaneLine guide{pixel, sides_meet ? sides_meet->point : pixel + kStraightUp};
  const auto top = CrossEdge(points[kTopLeft], points[kTopRight], guide);
  const auto bottom = CrossEdge(points[kBottomLeft], points[kBottomRight], guide);
  if (!top || !bottom) return std::nullopt;

  const double span = bottom->pixel.y - top->pixel.y;
  // Both crossings at one height would mean a division by zero below.
  if (span == 0) return std::nullopt;
  const LatLon position =
      Interpolate(top->position, bottom->position, (pixel.y - top->pixel.y) / span);
  if (!std::isfinite(position.Latitude) || !std::isfinite(position.Longitude)) return std::nullopt;
  return position;
}

}  // namespace

std::optional<MapCorners> ExtrapolateCorners(const CalibrationPoints& points, int width,
                                             int height) {
  const double right = width;
  const double bottom = height;
  // Must stay in the order of MapCorner, since the index is carried over to the result.
  const PlanePoint pixels[] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}};
  MapCorners corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const auto position = PositionOf(pixels[i], points);
    if (!position) return std::nullopt;
    corners[i] = *position;
  }
  return corners;
}

}  // namespace wexa
