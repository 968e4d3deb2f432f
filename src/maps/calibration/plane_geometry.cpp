/*
 * Finds where two endless lines cross by means of cross products; limits to a segment are left to
 * the caller.
 */
#include "maps/calibration/plane_geometry.h"

#include <cmath>

namespace wexa {
namespace {

constexpr double kParallelBelow = 1e-8;

double Cross(PlanePoint a, PlanePoint b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::optional<Crossing> IntersectSegments(const PlaneLine& first, const PlaneLine& second) {
  const double determinant = Cross(first.Direction(), second.Direction());
  // The determinant also shrinks with the lengths, so a line whose two points coincide counts as
  // parallel.
  if (!std::isfinite(determinant) || std::abs(determinant) < kParallelBelow) return std::nullopt;

  const PlanePoint offset = first.from - second.from;
  const double along_first = Cross(second.Direction(), offset) / determinant;
  const double along_second = Cross(first.Direction(), offset) / determinant;
  // Averages the point as computed along either line, which evens out rounding.
  return Crossing{(first.At(along_first) + second.At(along_second)) * 0.5, along_first};
}

}  // namespace wexa
