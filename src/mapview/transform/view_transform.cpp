/*
 * Keeps the view's centre, scale and rotation within bounds and moves scale and rotation toward
 * their targets in steps paced by the paint time. Positions are rotated with the cosine of the
 * centre's latitude, and RecentreFromRotated reverses that with the same cosine before replacing
 * it. The scale limits all follow from the width of the map area, so SetMapArea must run before
 * they are used.
 */
#include "mapview/transform/view_transform.h"

#include <algorithm>
#include <cmath>

#include "core/globals/screen_factor.h"
#include "mapview/transform/trig_tables.h"

namespace wexa {
namespace {

constexpr int kMapMargin = 10;

// Distances on the ground, in half-turns.
constexpr float kOneMetre = 4.9906404e-8f;
constexpr float kFiftyMetres = 2.4953201e-6f;
constexpr float kNarrowestView = 9.2326849e-7f;
constexpr float kWidestView = 4.0f;

// What is fitted keeps a little way off the edges.
constexpr float kFitMargin = 2.05f;
constexpr double kCosineTolerance = 1.01;

// A paint of the nominal duration moves the scale by 5 % and the rotation by 5 degrees.
constexpr float kNominalPaintMs = 180;
constexpr float kZoomStep = 0.05f;
constexpr float kRotationStep = 5;
// A paint too fast to be measured must still make progress.
constexpr int kShortestPaintMs = 10;

}  // namespace

void ViewTransform::SetMapArea(const PixelRect& area) {
  // An area 490 pixels wide gives a span of 480. The minimum of 1 keeps the scale limits above 0
  // when the window has no size.
  ScreenSpanX = std::max(area.Width() - kMapMargin, 1);
  ScreenSpanY = std::max(area.Height() - kMapMargin, 1);
  ScreenCentreX = area.Centre().x;
  ScreenCentreY = area.Centre().y;
}

bool ViewTransform::RecentreFromRotated() {
  if (ViewCentre.Longitude == NoValue) {
    const double cos = CosTable[RotationIndex];
    const double sin = SinTable[RotationIndex];
    // Undoes ToRotated, so it needs the rotation and the cosine that the rotated coordinates were
    // made with. CentreCosLat is therefore updated only further down.
    ViewCentre.Longitude = (RotatedCentre.X * cos + RotatedCentre.Y * sin) / CentreCosLat;
    ViewCentre.Latitude = -RotatedCentre.X * sin + RotatedCentre.Y * cos;
  }
  // Tested before clamping, because std::clamp would let a NaN through and turn an infinity into a
  // pole or the date line. The last good centre is taken back from its copy in degrees.
  if (!std::isfinite(ViewCentre.Latitude) || !std::isfinite(ViewCentre.Longitude)) {
    ViewCentre = {CentreLatitudeDegrees / kDegreesPerHalfTurn,
                  CentreLongitudeDegrees / kDegreesPerHalfTurn};
  }
  ViewCentre = {std::clamp(ViewCentre.Latitude, -0.5, 0.5),
                std::clamp(ViewCentre.Longitude, -1.0, 1.0)};
  UpdateCentreDegrees();

  const double old_cosine = CentreCosLat;
  CentreLatRadians = ViewCentre.Latitude * kPi;
  CentreCosLat = std::cos(CentreLatRadians);
  // The larger over the smaller, so the direction does not matter. From 60 to 61 degrees the ratio
  // is about 1.03 and gives true; from 10 to 11 it is about 1.003 and gives false.
  return std::max(old_cosine, CentreCosLat) / std::min(old_cosine, CentreCosLat) > kCosineTolerance;
}

void ViewTransform::UpdateCentreDegrees() {
  // Keeps the degrees finite, since RecentreFromRotated falls back on them.
  if (!std::isfinite(ViewCentre.Latitude) || !std::isfinite(ViewCentre.Longitude)) return;
  CentreLatitudeDegrees = ViewCentre.Latitude * kDegreesPerHalfTurn;
  CentreLongitudeDegrees = ViewCentre.Longitude * kDegreesPerHalfTurn;
}

void ViewTransform::JumpToPendingScale() {
  if (const float pending = PendingScale; pending != NoValue) CurrentScale = pending;
}

void ViewTransform::JumpToTargetRotation() {
  const int target = NormaliseDegrees(TargetRotation);
  CurrentRotation = static_cast<float>(target);
  RotationIndex = target;
}

bool ViewTransform::Animate() {
  const auto paint_ms = static_cast<float>(std::max(LastPaintMs.load(), kShortestPaintMs));
  // Both steps run before the results are combined, so that zooming does not hold up turning.
  const bool zooming = StepScale(paint_ms);
  const bool turning = StepRotation(paint_ms);
  return zooming || turning;
}

bool ViewTransform::StepScale(float paint_ms) {
  const float pending = PendingScale;
  if (pending == NoValue) return false;
  const float factor = 1 + kZoomStep * paint_ms / kNominalPaintMs;
  const float current = CurrentScale;
  // At 180 ms the factor is 1.05, so a scale of 1000 heading for 2000 goes to 1050. The last step
  // lands exactly on the target, which makes the comparison below reliable.
  const float next = std::clamp(pending, current / factor, current * factor);
  CurrentScale = next;
  return next != pending;
}

bool ViewTransform::StepRotation(float paint_ms) {
  const float step = std::max(kRotationStep * paint_ms / kNominalPaintMs, 1.0f);
  const float current = CurrentRotation;
  // The short way round, between -180 and 180: from 350 to 10 degrees it is 20, not -340.
  const float turn = std::remainder(static_cast<float>(TargetRotation) - current, 360.0f);
  if (std::abs(turn) < step) {
    JumpToTargetRotation();
    return false;
  }
  float next = current + std::copysign(step, turn);
  if (next < 0) next += 360;
  if (next >= 360) next -= 360;
  CurrentRotation = next;
  // May give 360, as for 359.6, which the tables also hold.
  RotationIndex = static_cast<int>(next + 0.5f);
  return true;
}

Projector ViewTransform::GetProjector() const {
  // Read once, so that cosine and sine belong to the same angle even if another thread animates
  // meanwhile.
  const int rotation = RotationIndex;
  return {ViewCentre,
          CosTableF[rotation],
          SinTableF[rotation],
          CurrentScale,
          {ScreenCentreX, ScreenCentreY}};
}

RotatedPosition ViewTransform::ToRotated(HalfTurnPosition position) const {
  const int rotation = RotationIndex;
  const double east = position.Longitude * CentreCosLat;
  return {east * CosTable[rotation] - position.Latitude * SinTable[rotation],
          east * SinTable[rotation] + position.Latitude * CosTable[rotation]};
}

float ViewTransform::VisibleRadius() const {
  return static_cast<float>(static_cast<double>(ScreenDiagonal) / CurrentScale / 2 + kFiftyMetres);
}

float ViewTransform::FitCap() const { return static_cast<float>(ScreenSpanX) / kFiftyMetres; }

float ViewTransform::AbsoluteCap() const {
  return static_cast<float>(ScreenSpanX) / kNarrowestView;
}

float ViewTransform::ScaleFloor() const { return static_cast<float>(ScreenSpanX) / kWidestView; }

float ViewTransform::ClampScale(float scale, float fallback) const {
  // NaN must be caught first, as std::clamp would return it unchanged.
  return std::isnan(scale) ? fallback : std::clamp(scale, ScaleFloor(), AbsoluteCap());
}

// The reach runs from the centre to one side, so a factor of 2 covers both sides and the rest is
// margin. A span of 480 and a reach of 0.001 give a scale of about 234146, which puts the farthest
// object 234 pixels from the centre out of 240. Objects within about a metre get the limit, which
// also avoids dividing by 0. The tighter axis decides.
float ViewTransform::FitScaleToExtent(const ViewExtent& extent, float limit) const {
  const auto fit = [limit](int span, float reach) {
    const float width = reach * kFitMargin;
    return width > kOneMetre ? std::min(static_cast<float>(span) / width, limit) : limit;
  };
  return std::min(fit(ScreenSpanX, extent.Reach.X), fit(ScreenSpanY, extent.Reach.Y));
}

}  // namespace wexa
