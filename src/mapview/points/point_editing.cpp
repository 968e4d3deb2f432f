/*
 * Adds, merges, restyles and deletes the map view's points. A merge looks for an equal point
 * through the index, adds one if there is none, then copies the attributes over and resolves alert
 * and icon from their names. Edits in place and deletions drop the index, since its entries may no
 * longer match the list.
 */
#include <cmath>
#include <memory>

#include "core/allocation.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr int kNewPointError = 611;

constexpr std::uint32_t kLabelBits = PointHideGroup | PointHideName | PointShowCourseDistance;
constexpr std::uint32_t kAlertConditionBits = PointAlertIfCourse | PointAlertIfSpeed;

// Only `bits` are taken from `source`: with bits 0110, a point of 1010 and a source of 0101 give
// 1100.
void CopyFlags(Point& point, const Point& source, std::uint32_t bits) {
  point.Flags.Assign((point.Flags.Value() & ~bits) | (source.Flags.Value() & bits));
}

// Name, group and position are left out, because the listed point was found or made by them.
void CopyAttributes(Point& point, const Point& source) {
  const bool known_colour = source.ColourIndex >= 0 && source.ColourIndex < kColourCount;
  point.Flags = source.Flags;
  point.ColourIndex = known_colour ? source.ColourIndex : Point::kDefaultColour;
  point.AlertName = source.AlertName;
  point.IconName = source.IconName;
  point.SetComment(source.Comment);
  point.AlertCourse = NormaliseDegrees(source.AlertCourse);
  point.AlertSpeed = source.AlertSpeed;
}

void ApplyStyle(Point& point, const Point& style, Flags<GroupStyleFlag> mask) {
  if (mask.Has(kStyleGroup)) point.SetGroup(style.GroupName);
  if (mask.Has(kStyleDisplayMode)) point.SetDisplayMode(style.GetDisplayMode());
  if (mask.Has(kStyleColour)) point.ColourIndex = style.ColourIndex;
  if (mask.Has(kStyleLabel)) {
    CopyFlags(point, style, kLabelBits);
    point.IconIndex = style.IconIndex;
    point.IconName = style.IconName;
  }
  // Either bit brings the alert itself; its course and speed conditions come only with the second.
  if (mask.Has(kStyleAlert) || mask.Has(kStyleAlertWithOptions)) {
    point.AttachedAlert = style.AttachedAlert;
    point.AlertName = style.AlertName;
  }
  if (mask.Has(kStyleAlertWithOptions)) {
    CopyFlags(point, style, kAlertConditionBits);
    point.AlertCourse = style.AlertCourse;
    point.AlertSpeed = style.AlertSpeed;
  }
}

}  // namespace

// Null with `is_new` true means that no memory was found, so callers test the pointer first.
// kAlwaysAdd skips the search and can list equal points twice.
Point* MapView::FindOrAddPoint(const Point& like, MergeMode mode, bool& is_new) {
  PointIndex& index = Points.Index();
  Point* point = mode != MergeMode::kAlwaysAdd
                     ? index.FindEqual(like.Name, like.GroupName, like.Latitude, like.Longitude)
                     : nullptr;
  is_new = point == nullptr;
  if (!is_new) return point;

  const Guard lock = LockView();
  TryAllocate(kNewPointError, [&] {
    auto made = std::make_unique<Point>(like.Name, like.GroupName, like.Latitude, like.Longitude);
    point = Points.PointsList[Points.PointsList.Add(std::move(made))];
    index.Add(*point);
  });
  return point;
}

Point* MapView::MergePoint(const Point& point, MergeMode mode) {
  // A NaN or an infinity in either coordinate makes the sum non-finite, so one test covers both.
  if (!point.Flags.Has(PointPositionSet) || !std::isfinite(point.Latitude + point.Longitude)) {
    return nullptr;
  }
  bool is_new = false;
  Point* const listed = FindOrAddPoint(point, mode, is_new);
  if (!listed || (!is_new && mode == MergeMode::kKeepEqual)) return listed;

  // A point of the user's own must outlive any route that borrows it.
  const bool is_users_own = !is_new && !listed->Flags.Has(PointRouteOnly);
  // This replaces all the flags, PointRouteOnly included, so `is_users_own` has to be worked out
  // before it.
  CopyAttributes(*listed, point);
  if (is_users_own) listed->Flags.Clear(PointRouteOnly);
  ResolvePointAlert(*listed);
  ResolvePointIcon(*listed);
  Points.AdoptNumber(*listed, point);
  return listed;
}

void MapView::UpdatePoint(Point& listed, const Point& edited) {
  listed.CopyFrom(edited);
  Points.DropIndex();
}

void MapView::ApplyGroupStyle(int group_index, const Point& style, Flags<GroupStyleFlag> mask) {
  for (Point* point : Points.PointsList) {
    if (point != Points.Gps && point->GroupIndex == group_index) ApplyStyle(*point, style, mask);
  }
  // A new group name changes what FindEqual searches by.
  Points.DropIndex();
}

// Compares addresses, so an equal point elsewhere in the list stays.
void MapView::DeletePoint(Point& point) {
  DeletePoints([doomed = &point](const Point& other) { return &other == doomed; });
}

void MapView::DeleteGroupPoints(int group_index) {
  DeletePoints([group_index](const Point& point) { return point.GroupIndex == group_index; });
}

// Every point that leaves the list leaves here, after its route entries.
void MapView::DeletePoints(const std::function<bool(const Point&)>& doomed) {
  const auto leaves = [&](const Point& point) { return &point != Points.Gps && doomed(point); };
  // Runs backwards so that a removal shifts only entries already seen. Going up through A, A, B,
  // taking out the first A would move the second to 0 and skip it.
  for (int index = Navigation.Route.Count() - 1; index >= 0; --index) {
    if (leaves(*Navigation.Route[index])) TakeOutOfRoute(index);
  }
  // The index refers to listed points, so it goes before they do.
  Points.DropIndex();
  Points.PointsList.DeleteIf(leaves);
}

}  // namespace wexa
