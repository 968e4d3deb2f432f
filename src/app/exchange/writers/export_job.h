#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "app/exchange/export_settings.h"
#include "core/files/buffered_file.h"
#include "core/geo/lat_lon.h"
#include "core/text/format.h"
#include "platform/system/calendar.h"

namespace wexa {

std::vector<const TrackPoint*> PointsOf(TrackSection section);

// A run of the track without a gap or a change of style.
struct TrackSegment {
  // After a change of style, the end of the segment before: repeating it keeps the line joined.
  const TrackPoint* joint;
  std::span<const TrackPoint* const> points;
  ColourWord style;
};

// One file being written: what goes into it, and the rules that every format shares.
class ExportJob {
 public:
  ExportJob(const ExportSettings& settings, const ExportSource& source, BufferedFile& file);

  // Without a track there is neither a line nor statistics, whatever was asked for.
  bool Has(ExportContentFlags flag) const { return content_.Has(flag); }

  std::span<const Point* const> MarkedPoints() const { return points_; }
  std::span<const TrackPoint* const> Track() const { return track_; }
  std::vector<TrackSegment> Segments() const;
  std::vector<const StatisticsItem*> ExportedStatistics() const;
  std::wstring_view Title() const { return source_.Title; }
  Units DisplayUnits() const { return source_.DisplayUnits; }

  // Within 90 and 180 degrees.
  LatLon Shifted(const Point& point) const;
  LatLon Shifted(const TrackPoint& point) const;

  // Local time, or with ExportTimesUtc that of UtcTimeOf.
  CalendarTime TimeOf(const TrackPoint& point) const;
  static CalendarTime UtcTimeOf(const TrackPoint& point);

  void Write(std::string_view text) const { file_.WriteText(text); }
  template <typename... Arguments>
  void Print(std::string_view format, const Arguments&... arguments) const {
    Write(Sprintf(format, arguments...));
  }

 private:
  LatLon Shifted(HalfTurnPosition position) const;

  const ExportSettings& settings_;
  const ExportSource& source_;
  BufferedFile& file_;
  Flags<ExportContentFlags> content_;
  std::vector<const Point*> points_;
  std::vector<const TrackPoint*> track_;
};

}  // namespace wexa
