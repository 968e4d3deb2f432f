/*
 * Settles what an export contains and converts its positions and times for the format writers. The
 * constructor collects the marked points and the track once, then clears the options that the
 * source cannot meet, so writers need only ask Has. The lists hold pointers into the source, which
 * must outlive the job.
 */
#include "app/exchange/writers/export_job.h"

#include <algorithm>
#include <cmath>

#include "core/time/calendar_time.h"
#include "mapview/points/point_state.h"

namespace wexa {

std::vector<const TrackPoint*> PointsOf(TrackSection section) {
  std::vector<const TrackPoint*> points;
  // The last point is included. A null first point gives an empty track.
  for (const TrackPoint* point = section.First; point; point = point->Next) {
    points.push_back(point);
    if (point == section.Last) break;
  }
  return points;
}

ExportJob::ExportJob(const ExportSettings& settings, const ExportSource& source, BufferedFile& file)
    : settings_(settings),
      source_(source),
      file_(file),
      content_(settings.ContentFlags),
      track_(PointsOf(source.Section)) {
  for (const Point* point : source.Points) {
    if (point->Flags.Has(ExportMark)) points_.push_back(point);
  }
  // ExportedStatistics relies on this: with the option set, the statistics pointer is not null.
  if (track_.empty()) content_.Clear(ExportTrackLine);
  if (track_.empty() || !source.Statistics) content_.Clear(ExportStatistics);
}

// The point at which the style changes still belongs to the segment of the old style.
std::vector<TrackSegment> ExportJob::Segments() const {
  std::vector<TrackSegment> segments;
  if (track_.empty()) return segments;
  const TrackPoint* joint = nullptr;
  ColourWord style = track_.front()->Style;
  auto first = track_.begin();
  for (auto next = first; next != track_.end();) {
    // The iterator already stands behind this point, so {first, next} includes it.
    const TrackPoint& point = **next++;
    const bool restyled = point.Style != style;
    if (next != track_.end() && !restyled && ContinuesAfter(point, source_.JoinFarPoints)) continue;
    segments.push_back(
        {joint, {first, next}, Has(ExportForceColour) ? settings_.TrackColour : style});
    // For styles A A B B the first segment is points 1 to 3 in style A, and the second is point 4
    // in style B with point 3 as its joint. After a gap there is no joint, as the line must stay
    // broken.
    joint = restyled && !point.Flags.Has(TrackGapAfter) ? &point : nullptr;
    style = point.Style;
    first = next;
  }
  return segments;
}

std::vector<const StatisticsItem*> ExportJob::ExportedStatistics() const {
  std::vector<const StatisticsItem*> items;
  if (!Has(ExportStatistics)) return items;
  for (const StatisticsItem& item : source_.Statistics->Items) {
    if (item.Exported) items.push_back(&item);
  }
  return items;
}

LatLon ExportJob::Shifted(const Point& point) const { return Shifted(PositionOf(point)); }

LatLon ExportJob::Shifted(const TrackPoint& point) const { return Shifted(PositionOf(point)); }

// A shift stops at the pole, and goes round the globe.
LatLon ExportJob::Shifted(HalfTurnPosition position) const {
  const HalfTurn latitude =
      std::clamp(position.Latitude + settings_.ShiftNorthKm / kKmPerHalfTurn, -0.5, 0.5);
  // Parallels shrink with the cosine of the latitude: at 60 degrees, a shift of one kilometre
  // spans twice the longitude it does at the equator.
  const HalfTurn longitude =
      position.Longitude + settings_.ShiftEastKm / kKmPerHalfTurn / std::cos(latitude * kPi);
  // The remainder lies within -1 and 1: 1.1 half turns become -0.9, or -162 degrees.
  return {latitude * kDegreesPerHalfTurn, std::remainder(longitude, 2) * kDegreesPerHalfTurn};
}

CalendarTime ExportJob::TimeOf(const TrackPoint& point) const {
  return Has(ExportTimesUtc) ? UtcTimeOf(point) : DaysToSystemTime(point.Time);
}

CalendarTime ExportJob::UtcTimeOf(const TrackPoint& point) {
  // The offset is in minutes and is added: -60 turns 12:00 into 11:00.
  return DaysToSystemTime(point.Time + point.ZoneOffset / kMinutesPerDay);
}

}  // namespace wexa
