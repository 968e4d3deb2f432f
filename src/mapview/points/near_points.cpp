#include <cmath>

#include "core/globals/screen_factor.h"
#include "mapview/alerts/proximity.h"
#include "mapview/map_view.h"
#include "mapview/route/distance_and_bearing.h"

namespace wexa {
namespace {

constexpr DayStamp kNearListLife = 0.9 / kSecondsPerDay;
constexpr int kSpareNearPoints = 10;

// Half the side of the square of near points about the centre, in map widths.
constexpr float kNearSquare = 0.71f;

// "Secondary" points are hidden once the screen's diagonal spans more than about 62 km.
constexpr float kZoomedOutScalePerPixel = 321.8884f;

// Beyond its alert's reach, how near the GPS point a point is kept in the near list, and tested.
constexpr float kAlertWatchKm = 5;
constexpr float kAlertTestKm = 0.2f;

// The latitude alone settles most points, without a cosine.
bool InSquare(HalfTurnPosition centre, const Point& point, float half_side) {
  return std::abs(NorthOffset(centre, PositionOf(point))) <= half_side &&
         std::abs(EastOffset(centre, PositionOf(point))) <= half_side;
}

// The square holds the whole map at any rotation, also on a screen much taller than it is wide.
float NearHalfSide(const ViewTransform& transform) {
  const auto width = static_cast<float>(transform.ScreenSpanX);
  const auto height = static_cast<float>(transform.ScreenSpanY);
  return std::max(kNearSquare * width, std::hypot(width, height) / 2) / transform.CurrentScale;
}

bool IsAlertNear(const Point& point, const Point& gps, float speed, float margin_km) {
  if (!point.AttachedAlert || &point == &gps || !gps.Flags.Has(PointPositionSet)) return false;
  const float km = ProximityReach(*point.AttachedAlert, speed) + margin_km;
  return InSquare(PositionOf(gps), point, km / kKmPerHalfTurnF);
}

PixelPoint Place(Point& point, const Projector& projector) {
  const ViewOffset offset = projector.OffsetOf(PositionOf(point), point.CosLat);
  const PixelPoint pixel = projector.ToScreen(offset);
  point.OffsetX = offset.X;
  point.OffsetY = offset.Y;
  point.ScreenX = pixel.x;
  point.ScreenY = pixel.y;
  return pixel;
}

bool StrictlyInside(const PixelRect& area, PixelPoint pixel) {
  return area.Grown(-1).Touches(pixel);
}

// Sets what the point's label and its alert need to know.
void Measure(Point& point, const Point& gps, const LiveFix& live) {
  const bool labelled = point.Flags.Has(PointShowCourseDistance);
  if (!labelled && !point.AttachedAlert) return;
  const Leg leg = DistanceAndBearing(OffsetBetween(PositionOf(gps), PositionOf(point)));
  point.Distance = leg.Distance;
  if (labelled || point.AttachedAlert->AlertFlags.Has(AlertOnTheWay)) {
    point.Bearing = leg.Bearing.value_or(NoValue);
  }
  if (labelled) UpdateTimeToGo(point, live.PointApproachSpeed(PositionOf(point)));
}

}  // namespace

void MapView::RefreshNearPoints() {
  const DayStamp now = GetLocalTimeDays();
  if (std::abs(now - Points.NearListTime) < kNearListLife) return;
  Points.NearListTime = now;

  const bool limited = DisplayFlags.Has(DisplayLimitPoints);
  const bool auto_zoom = !ModeFlags.Has(ModeFollowGps);
  const float half_side = NearHalfSide(Transform);
  std::vector<Point*>& near = Points.NearPointsList;
  const auto is_near = [&](const Point& point) {
    if (!limited || &point == Points.Gps || &point == Navigation.RouteTarget) return true;
    // Auto zoom must see every "Active" point to fit it.
    if (auto_zoom && !point.Flags.Has(PointInactive) && !point.Flags.Has(PointAlwaysShown)) {
      return true;
    }
    const bool has_room = std::ssize(near) < Points.PointDrawRate + kSpareNearPoints;
    return (has_room && InSquare(Transform.ViewCentre, point, half_side)) ||
           IsAlertNear(point, *Points.Gps, Fix.Speed, kAlertWatchKm);
  };

  near.clear();
  for (Point* point : Points.PointsList) {
    if (TakesPart(*point) && is_near(*point)) near.push_back(point);
  }
}

void MapView::CollectVisiblePoints(const PixelRect& map_area) {
  const Projector projector = Transform.GetProjector();
  const float half_side = NearHalfSide(Transform);
  const bool zoomed_out =
      projector.Scale < kZoomedOutScalePerPixel * static_cast<float>(ScreenDiagonal);
  const bool limited = DisplayFlags.Has(DisplayLimitPoints);
  const Point& gps = *Points.Gps;
  int on_screen_count = 0;

  Points.VisiblePointsList.clear();
  for (Point* point : Points.NearPointsList) {
    point->Distance = -1;
    point->TimeToGo = 0;
    point->Bearing = NoValue;

    const bool hidden = zoomed_out && point->Flags.Has(PointSecondary);
    const bool on_screen = !hidden && (!limited || on_screen_count < Points.PointDrawRate) &&
                           InSquare(projector.Centre, *point, half_side) &&
                           StrictlyInside(map_area, Place(*point, projector));
    if (on_screen) ++on_screen_count;

    const bool in_reach = IsAlertNear(*point, gps, Fix.Speed, kAlertTestKm);
    if (point != &gps && Fix.HasPosition && (on_screen || in_reach)) Measure(*point, gps, Live);

    const bool shown_anywhere =
        point == &gps || point == Navigation.RouteTarget || (hidden && in_reach);
    if (shown_anywhere) Place(*point, projector);
    point->Flags.Set(PointVisible, on_screen || shown_anywhere);
    if (on_screen || shown_anywhere) Points.VisiblePointsList.push_back(point);
  }
}

// The near points are measured already, those in reach of their alert included.
void MapView::CheckProximityAlerts() {
  const Point& gps = *Points.Gps;
  if (!Fix.HasPosition) return;
  for (Point* point : Points.NearPointsList) {
    if (point == &gps) continue;
    const bool in_reach = IsAlertNear(*point, gps, Fix.Speed, kAlertTestKm);
    if (ProximityAlertFires(*point, in_reach, Fix)) {
      point->AttachedAlert->PlaySound(ProgramFolder, point->GetVoiceFileName());
      SetStatusMessage(L"Alert:", point->Name);
    }
  }
}

}  // namespace wexa
