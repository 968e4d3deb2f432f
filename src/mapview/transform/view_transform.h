#pragma once

#include <atomic>

#include "mapview/transform/coordinates.h"
#include "mapview/transform/extent.h"
#include "platform/gfx/geometry.h"

namespace wexa {

// Turns positions into offsets from the view centre, and those into pixels. A copy of the
// transform's values at one moment, for loops over many objects.
struct Projector {
  HalfTurnPosition Centre;
  float Cos;
  float Sin;
  float Scale;
  PixelPoint ScreenCentre;

  bool operator==(const Projector&) const = default;

  ViewOffset Rotate(float east, float north) const {
    return {east * Cos - north * Sin, east * Sin + north * Cos};
  }
  // `cos_latitude` is that of the position itself.
  ViewOffset OffsetOf(HalfTurnPosition position, double cos_latitude) const {
    return Rotate(static_cast<float>((position.Longitude - Centre.Longitude) * cos_latitude),
                  static_cast<float>(position.Latitude - Centre.Latitude));
  }
  PixelPoint ToScreen(ViewOffset offset) const {
    return {ScreenRounding(static_cast<float>(ScreenCentre.x) + offset.X * Scale),
            ScreenRounding(static_cast<float>(ScreenCentre.y) - offset.Y * Scale)};
  }
};

// Centre, scale and rotation of the view, and the map area they apply to. Scales are in pixels
// per half-turn, rotations in degrees.
//
// The atomic members may be read from any thread, and Animate may run on any thread that holds
// the view lock. Everything else belongs to the UI thread.
struct ViewTransform {
  static constexpr float kInitialScale = 400750176.0f;

  int ScreenCentreX = 0;
  int ScreenCentreY = 0;
  int ScreenSpanX = 1;  // the map area less 10 pixels; at least 1
  int ScreenSpanY = 1;

  // Whoever writes it calls UpdateCentreDegrees or RecentreFromRotated next. A longitude of
  // NoValue asks the latter to derive the centre from RotatedCentre.
  HalfTurnPosition ViewCentre;
  std::atomic<double> CentreLatitudeDegrees = 0;
  std::atomic<double> CentreLongitudeDegrees = 0;
  double CentreLatRadians = 0;
  double CentreCosLat = 1;
  RotatedPosition RotatedCentre;

  float UserScale = kInitialScale;
  std::atomic<float> PendingScale = NoValue;  // where CurrentScale is heading
  std::atomic<float> CurrentScale = kInitialScale;

  std::atomic<int> TargetRotation = 0;  // 0..359
  std::atomic<float> CurrentRotation = 0;
  std::atomic<int> RotationIndex = 0;  // CurrentRotation rounded, 0..360: indexes the trig tables

  // Duration of the last full paint. Paces the animation and widens the double tap.
  std::atomic<int> LastPaintMs = 0;

  void SetMapArea(const PixelRect& area);

  // Applies a new centre, clamped to the globe; one that is not finite is refused. True when the
  // cosine of its latitude moved by more than 1 %, which outdates rotated coordinates.
  bool RecentreFromRotated();
  void UpdateCentreDegrees();

  void JumpToPendingScale();
  void JumpToTargetRotation();
  // One step of scale and rotation toward their targets. True while either is still short of it.
  bool Animate();

  Projector GetProjector() const;
  RotatedPosition ToRotated(HalfTurnPosition position) const;
  // Half the screen's diagonal plus 50 m, in half-turns.
  float VisibleRadius() const;

  // The scales at which the map's width spans 50 m, 18.5 m and two turns of the globe.
  float FitCap() const;
  float AbsoluteCap() const;
  float ScaleFloor() const;
  // `scale` brought between the floor and the absolute cap; `fallback` when it is no number.
  float ClampScale(float scale, float fallback) const;
  // The scale that shows `extent` with a margin, at most `limit`.
  float FitScaleToExtent(const ViewExtent& extent, float limit) const;

 private:
  bool StepScale(float paint_ms);
  bool StepRotation(float paint_ms);
};

}  // namespace wexa
