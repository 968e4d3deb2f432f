/*
 * Walks a section once, from its first point to its last, gathering sums, extremes and heights,
 * and turns them into the summary's averages and shares only when the walk is over. The points of
 * each unbroken run feed one ClimbCounter; a break closes it and the next point opens another, so
 * no height is counted across a gap. Distances and slope times are taken on the step after a
 * point, elapsed and stationary time on the step before it.
 */
#include "mapview/statistics/section_summary.h"

#include <cmath>
#include <optional>

#include "mapview/statistics/climb_counter.h"
#include "mapview/tracks/track_state.h"

namespace wexa {
namespace {

// In double precision, since a day's track has tens of thousands of small steps.
struct SlopeSums {
  double metres = 0;
  double km = 0;
  double days = 0;
};

struct Sums {
  double km = 0;
  double days = 0;
  double stationary_days = 0;
  double signal = 0;
  SlopeSums climb;
  SlopeSums descent;
  bool lacks_time = false;
};

// A span may be negative, so only its size counts: 12 km in 0.5 or -0.5 days are 1 km/h. No time
// gives 0 rather than a division by zero.
float SpeedOf(double km, double days) {
  return days != 0 ? static_cast<float>(km / std::abs(days) / 24) : 0;
}

// Metres per kilometre over 10 are per cent: 50 m of climb over 1 km give 5.
SlopeSummary Summarise(const SlopeSums& sums) {
  return {.Height = static_cast<float>(sums.metres),
          .Distance = static_cast<float>(sums.km),
          .Time = static_cast<float>(sums.days),
          .Speed = SpeedOf(sums.km, sums.days),
          .Slope = sums.km != 0 ? static_cast<float>(sums.metres / sums.km / 10) : 0};
}

// The smoothed altitude decides whether a step rises or falls, for its distance and its time; the
// heights are the ClimbCounter's.
void AddStepToNext(Sums& sums, const TrackPoint& point) {
  const TrackPoint& next = *point.Next;
  const double km = point.DistanceToNext * kKmPerHalfTurnF;
  sums.km += km;
  sums.lacks_time = sums.lacks_time || point.Time == 0;
  // A level step adds to the total distance, but to neither slope.
  if (point.SmoothedAltitude == next.SmoothedAltitude) return;

  SlopeSums& slope = point.SmoothedAltitude < next.SmoothedAltitude ? sums.climb : sums.descent;
  slope.km += km;
  slope.days += DaysBetween(point, next);
}

// Finish must come first, since the counter holds back its latest points until more follow.
void AddHeights(Sums& sums, ClimbCounter& segment) {
  segment.Finish();
  sums.climb.metres += segment.Climb();
  sums.descent.metres += segment.Descent();
}

void NoteExtremes(SectionSummary& summary, const TrackPoint& point) {
  const auto here = [&](float value) { return Extreme{value, point.Time, PositionOf(point)}; };
  if (point.Speed > (summary.MaximumSpeed ? summary.MaximumSpeed->Value : 0)) {
    summary.MaximumSpeed = here(point.Speed);
  }
  if (!summary.HighestAltitude || point.Altitude > summary.HighestAltitude->Value) {
    summary.HighestAltitude = here(point.Altitude);
  }
  if (!summary.LowestAltitude || point.Altitude < summary.LowestAltitude->Value) {
    summary.LowestAltitude = here(point.Altitude);
  }
}

void SummariseTimes(SectionSummary& summary, const Sums& sums, double total) {
  const double accumulated = sums.lacks_time ? 0 : sums.days;
  double stationary = sums.stationary_days;
  if (total != 0 && accumulated != 0) {
    // Time in gaps counts as stationary: with a total of 1 day, 0.8 accumulated and 0.1
    // stationary, the result is 0.3 days, a share of 30.
    stationary += std::abs(total) - accumulated;
    summary.StationaryShare = static_cast<int>(std::lround(stationary * 100 / std::abs(total)));
  }
  summary.TotalTime = static_cast<float>(total);
  summary.AccumulatedTime = static_cast<float>(accumulated);
  summary.StationaryTime = static_cast<float>(stationary);
  summary.AverageSpeed = SpeedOf(sums.km, accumulated);
  summary.AverageTotalSpeed = SpeedOf(sums.km, total);
}

}  // namespace

SectionSummary SummariseSection(TrackSection section, bool join_far_points) {
  SectionSummary summary{.FirstTime = section.First->Time,
                         .FirstAltitude = section.First->Altitude,
                         .LastTime = section.Last->Time,
                         .LastAltitude = section.Last->Altitude,
                         .SegmentCount = 1};
  Sums sums;
  std::optional<ClimbCounter> segment;
  for (const TrackPoint* point = section.First; point; point = point->Next) {
    if (!segment) segment.emplace(*point);
    ++summary.PointCount;
    if (point->Flags.Has(TrackGapAfter)) ++summary.SegmentCount;
    sums.signal += point->Signal;
    NoteExtremes(summary, *point);

    const bool has_step_before = point->Previous && ContinuesBefore(*point, join_far_points);
    const double days = has_step_before ? DaysBetween(*point->Previous, *point) : 0;
    // The step into the first point lies outside the section.
    if (point != section.First) {
      sums.days += days;
      if (point->Speed <= kStationaryKmh) sums.stationary_days += days;
    }
    // The step out of the last point is left out too, so its segment is still open here and is
    // closed after the loop.
    if (point == section.Last) break;
    if (point->Next && ContinuesAfter(*point, join_far_points)) {
      AddStepToNext(sums, *point);
      segment->Add(*point->Next);
    } else {
      AddHeights(sums, *segment);
      segment.reset();
    }
  }
  if (segment) AddHeights(sums, *segment);

  summary.Distance = static_cast<float>(sums.km);
  // Both extremes are set by now, since the first point visited fills them whatever its altitude.
  summary.Amplitude = summary.HighestAltitude->Value - summary.LowestAltitude->Value;
  summary.AverageSignal = static_cast<float>(sums.signal / summary.PointCount);
  summary.Climb = Summarise(sums.climb);
  summary.Descent = Summarise(sums.descent);
  SummariseTimes(summary, sums, DaysBetween(*section.First, *section.Last));
  return summary;
}

}  // namespace wexa
