#pragma once

#include <optional>

namespace wexa {

struct PlanePoint {
  double x = 0;
  double y = 0;

  friend PlanePoint operator+(PlanePoint a, PlanePoint b) { return {a.x + b.x, a.y + b.y}; }
  friend PlanePoint operator-(PlanePoint a, PlanePoint b) { return {a.x - b.x, a.y - b.y}; }
  friend PlanePoint operator*(PlanePoint a, double factor) { return {a.x * factor, a.y * factor}; }
};

// The line through two points, or the segment between them.
struct PlaneLine {
  PlanePoint from;
  PlanePoint to;

  PlanePoint Direction() const { return to - from; }
  PlanePoint At(double fraction) const { return from + Direction() * fraction; }
};

struct Crossing {
  PlanePoint point;
  double fraction = 0;  // Along the first line: 0 at its start, 1 at its end.

  bool OnFirstSegment() const { return fraction >= 0 && fraction <= 1; }
};

// Where the two lines cross; none when they are parallel.
std::optional<Crossing> IntersectSegments(const PlaneLine& first, const PlaneLine& second);

}  // namespace wexa
