/*
 * Looks points up by group, by distance on the ground and by distance on the screen, with linear
 * walks over the view's lists. Sorting by distance and shuffling both work by writing SortKey1 of
 * the points, so each overwrites the keys of the other. Whatever changes the order of PointsList
 * here also drops the index, since that index answers with the first of several equal points.
 */
#include <algorithm>
#include <cstdint>
#include <random>

#include "core/globals/screen_factor.h"
#include "mapview/map_view.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

constexpr int kTapRadius = 30;
constexpr int kDoubleTapMs = 750;

// The route's target may lie millions of pixels off screen.
std::int64_t SquaredDistance(const Point& point, PixelPoint tap) {
  const std::int64_t dx = std::int64_t{point.ScreenX} - tap.x;
  const std::int64_t dy = std::int64_t{point.ScreenY} - tap.y;
  return dx * dx + dy * dy;
}

}  // namespace

// Gives null for an index without a group and for a group with an empty name, even if points
// belong to it.
Point* MapView::FirstPointOfGroup(int group_index) const {
  const ItemGroup* group = Points.PointsList.Groups.At(group_index);
  if (!group || group->Name.empty()) return nullptr;
  const auto found = std::ranges::find(Points.PointsList, group_index, &Point::GroupIndex);
  return found == Points.PointsList.end() ? nullptr : *found;
}

Point* MapView::FirstPointOfGroupNamed(std::wstring_view name) const {
  return FirstPointOfGroup(Points.PointsList.Groups.IndexOfName(name));
}

Point* MapView::NearestPoint(HalfTurnPosition position, float radius_km) const {
  Point* nearest = nullptr;
  // The limit shrinks to each better distance, so the search radius and the best result so far
  // need one test. At equal distances the point earlier in the list stays.
  float limit = SearchLimit(radius_km);
  for (Point* point : Points.PointsList) {
    if (point == Points.Gps || !TakesPart(*point)) continue;
    if (const float distance = OffsetBetween(PositionOf(*point), position).Length();
        distance < limit) {
      nearest = point;
      limit = distance;
    }
  }
  return nearest;
}

bool MapView::SortPointsByDistance() {
  const bool from_centre = ModeFlags.Has(ModeFollowGps);
  const HalfTurnPosition reference = from_centre ? Transform.ViewCentre : PositionOf(GpsPoint());
  Points.SortedPointsList.clear();
  for (Point* point : Points.PointsList) {
    if (point == Points.Gps) continue;
    const GroundOffset offset = OffsetBetween(reference, PositionOf(*point));
    // The squared length gives the same order as the length and saves the root.
    point->SortKey1 = offset.East * offset.East + offset.North * offset.North;
    Points.SortedPointsList.push_back(point);
  }
  ItemArray<Point>::SortArrayByFirstKey(Points.SortedPointsList);
  // The list is sorted in either case; false says that the distances start from a GPS point
  // without a fix.
  return from_centre || Fix.HasPosition;
}

// When not all points can be drawn, those that are make a fair sample.
void MapView::ShufflePoints() {
  std::minstd_rand random(static_cast<std::uint32_t>(Ticks()));
  for (Point* point : Points.PointsList) point->SortKey1 = static_cast<float>(random());
  Points.PointsList.SortByFirstKey();
  Points.DropIndex();
}

PointHit MapView::HitTestPoint(PixelPoint tap) {
  const int radius = kTapRadius * ScreenFactor;
  // The added 1 lets the strict comparison accept a point exactly on the circle. With a
  // ScreenFactor of 1 the limit is 901, so a squared distance of 900 is a hit.
  std::int64_t limit = radius * radius + 1;
  Point* hit = nullptr;
  for (Point* point : Points.VisiblePointsList) {
    if (const std::int64_t distance = SquaredDistance(*point, tap);
        point != Points.Gps && distance < limit) {
      hit = point;
      limit = distance;
    }
  }
  if (!hit) return {};

  // The first tap caused a paint, which the second had to wait for.
  const std::int64_t now = Ticks();
  // Compared before the two fields below are overwritten. With the last tap at 10000 and a paint
  // of 200 ms, a tap on the same point counts as second up to 10949.
  const bool second_tap =
      hit == Points.LastTapped && now < Points.LastTapTicks + Transform.LastPaintMs + kDoubleTapMs;
  Points.LastTapped = hit;
  Points.LastTapTicks = now;

  Points.PointsList.MoveToEnd(hit);
  ItemArray<Point>::MoveToEndIn(Points.NearPointsList, hit);
  Points.DropIndex();
  Points.NearListTime = hit->LastTapTime = GetLocalTimeDays();
  return {hit, second_tap};
}

}  // namespace wexa
