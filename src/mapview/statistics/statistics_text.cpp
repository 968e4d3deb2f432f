/*
 * Turns the state of the live track, the current fix, the route and the program's memory and tile
 * counts into the texts of the statistics table. ComputeStatistics empties every value, then lets
 * a ValueWriter refill the groups that apply, so a text that is not written this time shows as
 * blank. The resource figures are written even with no section; the rest needs one, and the
 * route's rows need navigation as well.
 */
#include <cmath>

#include "core/device/status.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "maps/raster/map_memory.h"
#include "mapview/map_view.h"
#include "mapview/statistics/tile_counters.h"

namespace wexa {
namespace {

constexpr std::size_t kValueSize = 32;
constexpr bool kOneDecimal = true;
constexpr bool kShortForm = true;

std::wstring Clock(DayStamp time) { return FormatTimeSpan(time, ClockMode::kTimeAndDayOffset); }

std::wstring Course(int degrees) { return degrees == NoValue ? L"" : Sprintf(L"%d", degrees); }

std::wstring CountAndSize(int count, std::int64_t bytes) {
  return Sprintf(L"%d=%s", count, FormatByteSize(bytes));
}

// Per cent is 100 over the glide ratio, so a ratio of 20 gives 5. Ratios within 0.1 of zero give
// 0, which also keeps the division away from zero.
float SlopeOf(float glide_ratio) {
  if (std::abs(glide_ratio) <= 0.1f) return 0;
  const float percent = 100 / glide_ratio;
  return std::abs(percent) > 999 ? NoValue : percent;
}

// Writes the table's value texts. Where a run of items recurs, `first` is its first item.
class ValueWriter {
 public:
  ValueWriter(StatisticsTable& table, Units units) : table_(table), units_(units) {}

  // Most callers pass a temporary string; the item's Value is a string of its own, so it keeps the
  // text after the temporary is gone.
  void Set(int item, std::wstring_view text) {
    table_.Items[item].Value = CopyWide(text, kValueSize);
  }

  void Resources(const MapCollection& maps, int point_count) {
    const int map_count = maps.Count();
    Set(kStatFreeMemory, FormatByteSize(static_cast<std::int64_t>(GetAvailableMemory())));
    Set(kStatMapsAllocated, CountAndSize(maps.MapsHoldingImages, MapImageBytes));
    // The 64-bit size makes the whole product 64-bit, so a large count can't overflow an int.
    Set(kStatMapsDefined, CountAndSize(map_count, map_count * std::int64_t{sizeof(RasterMap)}));
    Set(kStatPointsMemory, CountAndSize(point_count, point_count * std::int64_t{sizeof(Point)}));
    // Each counter is read on its own while other threads may change it, so a count and its bytes
    // can be from slightly different moments.
    Set(kStatSessionTiles, Sprintf(L" %d", NetDownloadCount.load()));
    Set(kStatSessionBytes, FormatByteSize(NetBytesReceived));
    Set(kStatCacheTiles, Sprintf(L" %d", NetTileCount.load()));
    Set(kStatCacheBytes, FormatByteSize(NetCachedBytes));
  }

  void Section(const SectionSummary& summary, int budget) {
    Set(kStatFirstTime, Clock(summary.FirstTime));
    Set(kStatFirstAltitude, Altitude(summary.FirstAltitude));
    Set(kStatLastTime, Clock(summary.LastTime));
    Set(kStatLastAltitude, Altitude(summary.LastAltitude));
    Set(kStatAccumulatedTime, FormatTimeSpan(summary.AccumulatedTime));
    Set(kStatTotalTime, FormatTimeSpan(summary.TotalTime));
    Set(kStatStationaryTime,
        Sprintf(L"%s (%d%%)", FormatTimeSpan(summary.StationaryTime), summary.StationaryShare));
    Set(kStatDistance, FormatDistance(summary.Distance, units_));
    Set(kStatAltitudeDifference, Altitude(summary.LastAltitude - summary.FirstAltitude));
    Set(kStatAmplitude, Altitude(summary.Amplitude));
    Slope(kStatClimb, summary.Climb);
    Slope(kStatDescent, summary.Descent);
    Set(kStatAverageSpeed, FormatSpeed(summary.AverageSpeed, units_, kOneDecimal));
    Set(kStatAverageTotalSpeed, FormatSpeed(summary.AverageTotalSpeed, units_, kOneDecimal));
    if (const std::optional<Extreme>& fastest = summary.MaximumSpeed) {
      Set(kStatMaximumSpeed, FormatSpeed(fastest->Value, units_));
      Set(kStatMaximumSpeedTime, Clock(fastest->Time));
    }
    // Read without a test, unlike the greatest speed: a section that is not empty has both
    // altitudes, even if nothing moved.
    Set(kStatHighestAltitude, Altitude(summary.HighestAltitude->Value));
    Set(kStatHighestAltitudeTime, Clock(summary.HighestAltitude->Time));
    Set(kStatLowestAltitude, Altitude(summary.LowestAltitude->Value));
    Set(kStatLowestAltitudeTime, Clock(summary.LowestAltitude->Time));
    Set(kStatAverageSignal, FormatDecibel(summary.AverageSignal));
    Set(kStatPointCount, Sprintf(L"%d/%d", summary.PointCount, budget));
    Set(kStatSegmentCount, Sprintf(L"%d", summary.SegmentCount));
  }

  void LiveValues(const LiveFixValues& fix, int stabilised_course) {
    Set(kStatCurrentSpeed, FormatSpeed(fix.Speed, units_));
    Set(kStatVerticalSpeed, FormatClimbRate(fix.VerticalSpeed, units_));
    Set(kStatGlideRatio, FormatNumber(fix.GlideRatio));
    Set(kStatSlope, FormatPercent(SlopeOf(fix.GlideRatio)));
    Set(kStatCurrentAltitude, Altitude(fix.Altitude));
    Set(kStatCurrentSignal, FormatDecibel(fix.Signal));
    Set(kStatCurrentCourse, Course(fix.Course));
    Set(kStatStabilisedCourse, Course(stabilised_course));
  }

  // RouteTarget is dereferenced at once, so this may be called only while navigating. The rows of
  // the next and the last point stay blank while their leg has no course.
  void Navigation(const RouteState& navigation) {
    const RouteProgress& progress = navigation.Progress;
    const Point& target = *navigation.RouteTarget;
    Set(kStatTargetCourse, Course(target.Bearing));
    Approach(kStatTargetDistance, {target.Distance, target.TimeToGo}, progress.TargetApproachSpeed);

    // The route may have been edited since its progress was worked out.
    const Point* next = navigation.Route.At(navigation.RouteTargetIndex + 1);
    if (next && progress.NextLegCourse != NoValue) {
      Set(kStatNextCourse, Course(next->Bearing));
      Set(kStatNextLegCourse, Course(progress.NextLegCourse));
      Approach(kStatNextDistance, progress.Next, progress.NextApproachSpeed);
    }
    if (progress.LastLegCourse != NoValue) {
      Set(kStatRouteEndCourse, Course(navigation.Route.Items().back()->Bearing));
      Set(kStatRouteEndLegCourse, Course(progress.LastLegCourse));
      Approach(kStatRouteEndDistance, progress.Last, progress.LastApproachSpeed);
    }
  }

 private:
  std::wstring Altitude(float metres) const { return FormatAltitude(metres, units_); }

  // The five rows must follow one another in the table in this order: height, distance, time,
  // speed, slope.
  void Slope(int first, const SlopeSummary& slope) {
    Set(first, Altitude(slope.Height));
    Set(first + 1, FormatDistance(slope.Distance, units_));
    Set(first + 2, FormatTimeSpan(slope.Time));
    Set(first + 3, FormatSpeed(slope.Speed, units_, kOneDecimal));
    Set(first + 4, FormatPercent(slope.Slope));
  }

  // Fills four rows that follow one another: distance, speed, time to go, arrival.
  void Approach(int first, EntryProgress entry, float speed) {
    // A target that no update has measured yet holds -1 km: it shows nothing rather than a
    // negative distance.
    if (entry.Distance >= 0) Set(first, FormatDistance(entry.Distance, units_));
    Set(first + 1, FormatSpeed(speed, units_));
    // No time to go means no arrival either, so both rows stay blank.
    if (entry.TimeToGo == 0) return;
    // Both terms are in days: 0.25 days to go at noon give an arrival at 18:00.
    const DayStamp arrival = GetLocalTimeDays() + entry.TimeToGo;
    Set(first + 2, FormatTimeSpan(entry.TimeToGo, ClockMode::kDuration, kShortForm));
    Set(first + 3, FormatTimeSpan(arrival, ClockMode::kTimeAndDayOffset, kShortForm));
  }

  StatisticsTable& table_;
  const Units units_;
};

}  // namespace

void MapView::ComputeStatistics() {
  const Guard lock = LockTracks();
  ComputeStatistics(LiveTrack().Section());
}

// The caller holds the track lock, which the overload without a section takes itself.
void MapView::ComputeStatistics(TrackSection section) {
  // Must come first, since the writer skips what isn't known and would leave the text of the last
  // run standing.
  for (StatisticsItem& item : Statistics.Items) item.Value.clear();
  Statistics.Summary = {};
  ValueWriter writer(Statistics, GetUnits());
  writer.Resources(Maps, Points.PointsList.Count());
  if (!section.First || !section.Last) return;

  TakeLiveFix();
  Statistics.Summary = SummariseSection(section, ModeFlags.Has(ModeJoinFarPoints));
  writer.Section(Statistics.Summary, Tracks.BudgetOf(kLiveLayer));
  writer.LiveValues(Fix, StabilisedCourse());
  if (Navigation.IsNavigating()) writer.Navigation(Navigation);
}

}  // namespace wexa
