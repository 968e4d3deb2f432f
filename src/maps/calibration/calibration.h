#pragma once

#include <array>
#include <optional>

#include "core/geo/lat_lon.h"
#include "maps/calibration/plane_geometry.h"

namespace wexa {

enum MapCorner { kTopLeft, kTopRight, kBottomLeft, kBottomRight };

// The positions of an image's corners, indexed by MapCorner.
using MapCorners = std::array<LatLon, 4>;

struct MapBounds {
  double South = 0;
  double North = 0;
  double West = 0;
  double East = 0;

  bool Contains(LatLon position) const;
  void Include(LatLon position);
};

// A place on an image, in pixels: X grows to the right, Y upward from the bottom row.
struct ImagePosition {
  float X = 0;
  float Y = 0;
};

// How far a position is from a map, in half-turns: from its centre when inside, else from its edge.
struct MapDistance {
  double Rating = 0;
  bool Inside = false;
};

// Ties the pixels of an image to the globe through the positions of its four corners.
class Calibration {
 public:
  // All four corners unset (-999999).
  Calibration();
  explicit Calibration(const MapCorners& corners);

  // Sets the size of the image and the resolutions that follow from it. They are all 0 while the
  // size is unknown or the corners enclose nothing.
  void ComputeScale(int width, int height);

  const MapCorners& Corners() const { return corners_; }
  LatLon Centre() const { return centre_; }
  const MapBounds& Bounds() const { return bounds_; }
  // Pixels per half-turn of ground distance, from the left edge to the right one.
  float ResolutionAcross() const { return resolution_across_; }

  // None where the corners give the position no place.
  std::optional<ImagePosition> ToPixel(LatLon position) const;
  bool Contains(LatLon position) const;
  MapDistance DistanceTo(LatLon position) const;
  bool WithinOnePixel(LatLon a, LatLon b, float cos_latitude) const;

  // 0 when the image matches `view_scale` (pixels per half-turn of longitude). A coarser image
  // counts twice as far off as a finer one. 999999 when the image has no resolution.
  float RateResolution(float view_scale) const;

 private:
  PlaneLine Edge(MapCorner from, MapCorner to) const;
  double SquaredDistance(LatLon position, PlanePoint other) const;

  MapCorners corners_;
  MapBounds bounds_;
  LatLon centre_;
  double cos_centre_latitude_ = 1;
  std::optional<PlanePoint> sides_meet_;
  std::optional<PlanePoint> ends_meet_;

  int width_ = 0;
  int height_ = 0;
  float resolution_across_ = 0;
  float raw_resolution_across_ = 0;
  float degrees_per_pixel_across_ = 0;
  float degrees_per_pixel_down_ = 0;
};

}  // namespace wexa
