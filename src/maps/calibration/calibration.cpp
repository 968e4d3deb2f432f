/*
 * Converts positions on the globe to image pixels and rates how near and how well scaled an image
 * is, treating longitude as x and latitude as y on a plane. The constructor derives bounds, centre
 * and the meeting points of opposite edges from the corners. ComputeScale must follow before pixel
 * positions or resolutions mean anything. ToPixel then draws guide lines through a position, and
 * Contains and DistanceTo build on its answer.
 */
#include "maps/calibration/calibration.h"

#include <algorithm>
#include <cmath>

#include "core/geo/half_turn.h"
#include "core/no_value.h"

namespace wexa {
namespace {

constexpr LatLon kUnset{kAbsentCoordinate, kAbsentCoordinate};

PlanePoint OnPlane(LatLon position) { return {position.Longitude, position.Latitude}; }

std::optional<PlanePoint> MeetingPoint(const PlaneLine& first, const PlaneLine& second) {
  const auto crossing = IntersectSegments(first, second);
  return crossing ? std::optional(crossing->point) : std::nullopt;
}

// The line through `place` that converges with a pair of opposite edges, or runs parallel to them.
PlaneLine GuideLine(PlanePoint place, const PlaneLine& edge, std::optional<PlanePoint> edges_meet) {
  // Only the direction of the second point matters, because the crossing is sought on the endless
  // line. Without a meeting point, stepping back by the edge's own direction gives a parallel.
  return {place, edges_meet.value_or(place - edge.Direction())};
}

float Length(double x, double y) { return static_cast<float>(std::sqrt(x * x + y * y)); }

}  // namespace

bool MapBounds::Contains(LatLon position) const {
  return position.Latitude >= South && position.Latitude <= North && position.Longitude >= West &&
         position.Longitude <= East;
}

void MapBounds::Include(LatLon position) {
  South = std::min(South, position.Latitude);
  North = std::max(North, position.Latitude);
  West = std::min(West, position.Longitude);
  East = std::max(East, position.Longitude);
}

Calibration::Calibration() : Calibration({kUnset, kUnset, kUnset, kUnset}) {}

// The bounds start inside out, with the lows at 999999 and the highs at -999999, so that the first
// corner included replaces all four.
Calibration::Calibration(const MapCorners& corners)
    : corners_(corners), bounds_{NoValue, -NoValue, NoValue, -NoValue} {
  PlanePoint sum;
  for (const LatLon corner : corners) {
    bounds_.Include(corner);
    sum = sum + OnPlane(corner);
  }
  centre_ = {sum.y / 4, sum.x / 4};
  cos_centre_latitude_ = std::cos(DegreesToRadians(centre_.Latitude));
  sides_meet_ = MeetingPoint(Edge(kTopLeft, kBottomLeft), Edge(kTopRight, kBottomRight));
  ends_meet_ = MeetingPoint(Edge(kTopLeft, kTopRight), Edge(kBottomLeft, kBottomRight));
}

void Calibration::ComputeScale(int width, int height) {
  width_ = width;
  height_ = height;
  // Cleared before the checks, so that an early return leaves no resolution of an earlier size
  // behind.
  resolution_across_ = raw_resolution_across_ = 0;
  degrees_per_pixel_across_ = degrees_per_pixel_down_ = 0;
  if (width <= 0 || height <= 0) return;

  const auto between_midpoints = [](const PlaneLine& from, const PlaneLine& to) {
    // Dividing by 180 turns degrees into half-turns.
    return (to.At(0.5) - from.At(0.5)) * (1.0 / 180);
  };
  const PlanePoint across =
      between_midpoints(Edge(kTopLeft, kBottomLeft), Edge(kTopRight, kBottomRight));
  const PlanePoint down =
      between_midpoints(Edge(kTopLeft, kTopRight), Edge(kBottomLeft, kBottomRight));
  const float raw_length = Length(across.x, across.y);
  // Longitude shrinks with the cosine of the latitude. An image 1000 pixels wide that spans 1.8
  // degrees due east at latitude 60 has a raw length of 0.01 and a ground length of 0.005, hence
  // 100000 and 200000 pixels per half-turn.
  const float ground_length = Length(across.x * cos_centre_latitude_, across.y);
  const float down_length = Length(down.x, down.y);
  // Rejects zero, infinite and NaN lengths before they are divided by; corners that are all unset
  // end here.
  if (!std::isnormal(ground_length) || !std::isnormal(down_length)) return;

  raw_resolution_across_ = static_cast<float>(width) / raw_length;
  resolution_across_ = static_cast<float>(width) / ground_length;
  degrees_per_pixel_across_ = ground_length / static_cast<float>(width) * 180;
  degrees_per_pixel_down_ = down_length / static_cast<float>(height) * 180;
}

std::optional<ImagePosition> Calibration::ToPixel(LatLon position) const {
  const PlanePoint place = OnPlane(position);
  const PlaneLine top = Edge(kTopLeft, kTopRight);
  const PlaneLine left = Edge(kTopLeft, kBottomLeft);
  const auto on_top = IntersectSegments(top, GuideLine(place, left, sides_meet_));
  const auto on_left = IntersectSegments(left, GuideLine(place, top, ends_meet_));
  if (!on_top || !on_left) return std::nullopt;
  // Fraction 0 is the middle of nothing but the first pixel, and 1 the last one, hence the minus
  // 1. The left edge runs downward while Y grows upward, so its fraction is reversed.
  return ImagePosition{static_cast<float>(on_top->fraction * (width_ - 1)),
                       static_cast<float>((1 - on_left->fraction) * (height_ - 1))};
}

bool Calibration::Contains(LatLon position) const {
  // The box is a cheap first test; the pixel test then settles slanted edges. Before ComputeScale
  // has set a size, no position passes.
  if (!bounds_.Contains(position)) return false;
  const auto pixel = ToPixel(position);
  return pixel && pixel->X >= 0 && pixel->X < static_cast<float>(width_) && pixel->Y >= 0 &&
         pixel->Y < static_cast<float>(height_);
}

MapDistance Calibration::DistanceTo(LatLon position) const {
  if (Contains(position)) {
    return {std::sqrt(SquaredDistance(position, OnPlane(centre_))) / 180, true};
  }
  const PlaneLine to_centre{OnPlane(position), OnPlane(centre_)};
  // Stays at 999999 when no edge is crossed, as with corners that all coincide, and then yields a
  // distance of about 5.6 half-turns.
  double nearest = NoValue;
  for (const PlaneLine& edge : {Edge(kTopLeft, kTopRight), Edge(kBottomLeft, kBottomRight),
                                Edge(kTopLeft, kBottomLeft), Edge(kTopRight, kBottomRight)}) {
    const auto crossing = IntersectSegments(edge, to_centre);
    // The crossing is sought on endless lines, so those beyond the ends of an edge must be
    // dropped. Of the two sides that the line passes through, the nearer one counts.
    if (crossing && crossing->OnFirstSegment()) {
      nearest = std::min(nearest, SquaredDistance(position, crossing->point));
    }
  }
  return {std::sqrt(nearest) / 180, false};
}

bool Calibration::WithinOnePixel(LatLon a, LatLon b, float cos_latitude) const {
  const auto across = static_cast<float>(std::abs(a.Longitude - b.Longitude)) * cos_latitude;
  const auto down = static_cast<float>(std::abs(a.Latitude - b.Latitude));
  // Strictly less, so without a scale even two equal positions give false.
  return across < degrees_per_pixel_across_ && down < degrees_per_pixel_down_;
}

float Calibration::RateResolution(float view_scale) const {
  const float own = raw_resolution_across_;
  if (!std::isnormal(own) || !(view_scale > 0)) return NoValue;
  // With a view scale of 100, an own resolution of 200 rates 200 / 100 - 1 = 1, while 50 rates
  // (100 / 50 - 1) * 2 = 2.
  const float rating = own >= view_scale ? own / view_scale - 1 : (view_scale / own - 1) * 2;
  return std::isfinite(rating) ? rating : NoValue;
}

PlaneLine Calibration::Edge(MapCorner from, MapCorner to) const {
  return {OnPlane(corners_[from]), OnPlane(corners_[to])};
}

double Calibration::SquaredDistance(LatLon position, PlanePoint other) const {
  const double north = position.Latitude - other.y;
  const double east = (position.Longitude - other.x) * cos_centre_latitude_;
  // In squared degrees; DistanceTo takes the root and divides by 180.
  return north * north + east * east;
}

}  // namespace wexa
