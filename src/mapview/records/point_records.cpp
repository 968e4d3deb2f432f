/*
 * Writes the points and the route as text records and reads route lines back. A route line is
 * tried as a full point record first and as the short form second. The point it describes is then
 * matched with a listed one by number and id; failing that, it is merged into the list and the
 * merged point joins the route.
 */
#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "mapview/map_view.h"
#include "mapview/records/record_tags.h"

namespace wexa {
namespace {

// How a route's record names a point of the list.
struct PointReference {
  int number = 0;
  int id = 0;
};

// The short form has only a reference, a name and a position. Its point is a bare flag.
LineRead ReadShortForm(std::string_view fields, std::wstring_view group, Point& point,
                       PointReference& reference) {
  std::wstring name;
  double latitude = 0;
  double longitude = 0;
  const FieldsRead read = ReadRecordFields(fields, kRecordSeparator, reference.number, reference.id,
                                           name, latitude, longitude);
  point.Flags = {PointHideName, PointHideGroup};
  point.SetDisplayMode(PointDisplayMode::kDisplayed);
  point.SetLatLon(latitude, longitude);
  point.SetName(name);
  point.SetGroup(group);
  point.SetIconName(L"Flag");
  return read.verdict;
}

}  // namespace

void MapView::WritePoints(BufferedFile& file) const {
  for (const Point* point : Points.PointsList) {
    // The GPS point and points without a position are left out of the file.
    if (point != Points.Gps && point->Flags.Has(PointPositionSet)) point->WriteRecord(file);
  }
}

void MapView::WriteRoute(BufferedFile& file) const {
  for (const Point* point : Navigation.Route) {
    file.WriteText(kRoutePointTag);
    point->WriteRecord(file);
  }
}

RoutePointRead MapView::ReadRoutePoint(std::string_view line, std::wstring_view group) {
  const std::optional<std::string_view> fields = FieldsAfterTag(line, kRoutePointTag);
  if (!fields) return RoutePointRead::kNoRoutePoint;

  Point point;
  PointReference reference;
  LineRead read = point.ReadRecord(*fields);
  // Only a record of another kind is tried as the short form; a damaged full record stays damaged.
  if (read == LineRead::kNotMine) {
    read = ReadShortForm(*fields, group, point, reference);
  } else {
    reference = {point.Number, point.Id};
  }
  if (read != LineRead::kTaken) return RoutePointRead::kDamaged;
  Point* const listed = Points.Index().FindNumber(reference.number);
  // The number alone may belong to a different point, so the id must agree too. AddToRoute gives
  // -1 for a listed point without a position, and the line's own point is then used instead.
  if (listed && listed->Id == reference.id && AddToRoute(listed) >= 0) {
    return RoutePointRead::kExistingPoint;
  }
  // Set before the merge. ReleaseFromRoute uses this flag to tell which points may be deleted once
  // the route no longer holds them.
  point.Flags.Set(PointRouteOnly);
  AddToRoute(MergePoint(point, MergeMode::kReuseEqual));
  return RoutePointRead::kAddedPoint;
}

LineRead LineReadOf(RoutePointRead read) {
  switch (read) {
    case RoutePointRead::kNoRoutePoint: return LineRead::kNotMine;
    case RoutePointRead::kDamaged: return LineRead::kDamaged;
    case RoutePointRead::kAddedPoint:
    case RoutePointRead::kExistingPoint: break;
  }
  return LineRead::kTaken;
}

}  // namespace wexa
