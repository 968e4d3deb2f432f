#include <cmath>

#include "core/geo/lat_lon.h"
#include "gps/gps_fix.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr int kStopPointError = 612;
constexpr int kFixPointError = 613;

// On the run's clock, as the fix was stamped.
TrackSample SampleOf(const GpsFix& fix) {
  return {.longitude = fix.Longitude / kDegreesPerHalfTurn,
          .latitude = fix.Latitude / kDegreesPerHalfTurn,
          .speed = fix.Speed,
          .altitude = fix.Altitude,
          .course = NormaliseDegrees(fix.Course),
          .signal = fix.Signal,
          .time = fix.Time};
}

// A point shows the wall clock's time, and keeps the zone's offset of that moment with it.
void SetTime(TrackPoint& point, DayStamp run_time) {
  const ZonedTime time = ZoneRunTime(run_time);
  point.Time = time.local;
  point.ZoneOffset = time.zone_offset;
}

// Takes one fix into the live track. It works on the run's clock, which a change of summer time
// leaves alone.
class Recorder {
 public:
  Recorder(TrackState& tracks, bool smooth)
      : track_(tracks.Layers[kLiveLayer]),
        averager_(tracks.Averager),
        min_distance_km_(tracks.MinTrackPointDistance),
        style_(tracks.NewPointStyle),
        smooth_(smooth) {}

  // True when the track has grown.
  bool Record(TrackSample fix, bool filter) {
    TrackPoint* const last = track_.Last();
    if (last && averager_.IsEmpty() && IsRepeat(fix, *last)) {
      track_.Change(*last, [&] {
        Refresh(*last, fix);
        last->Course = fix.course;
      });
      return false;
    }
    if (last && filter && IsNear(fix, *last)) {
      averager_.Add(fix);
      track_.Change(*last, [&] { Refresh(*last, fix); });
      if (smooth_) last->SmoothAround();
      return false;
    }
    // The new point keeps the course it was measured with: the one of the fixes merged before
    // it, at a stop or at a crawl, would swing a turning map for one fix.
    if (last && !averager_.IsEmpty()) CloseAverage(*last);
    averager_.Clear();
    Append(fix, kFixPointError);
    return true;
  }

 private:
  static bool IsRepeat(const TrackSample& fix, const TrackPoint& last) {
    const ZonedTime time = ZoneRunTime(fix.time);
    return fix.longitude == last.Longitude && fix.latitude == last.Latitude &&
           time.local == last.Time && time.zone_offset == last.ZoneOffset;
  }

  bool IsNear(const TrackSample& fix, const TrackPoint& last) const {
    return std::hypot(LongitudeStep(last.Longitude, fix.longitude), fix.latitude - last.Latitude) <
           min_distance_km_ / kKmPerHalfTurn;
  }

  static void Refresh(TrackPoint& point, const TrackSample& fix) {
    point.Speed = fix.speed;
    point.Altitude = fix.altitude;
    point.Signal = fix.signal;
    SetTime(point, fix.time);
  }

  // The last point becomes the mean of the fixes merged into it. A stop leaves two points at one
  // place, for its beginning and its end.
  void CloseAverage(TrackPoint& last) {
    TrackSample mean = averager_.Mean();
    const bool stopped = mean.speed < kStationaryKmh;
    if (stopped) {
      mean.speed = 0;
      mean.time = averager_.FirstTime();
    }
    track_.Change(last, [&] { Store(last, mean); });
    if (stopped) {
      mean.time = averager_.LastTime();
      Append(mean, kStopPointError);
    }
  }

  void Append(const TrackSample& sample, int error_code) {
    track_.Append(error_code, [&](TrackPoint& point) {
      Store(point, sample);
      return true;
    });
  }

  void Store(TrackPoint& point, TrackSample sample) const {
    sample.style = style_;
    point.Set(sample, min_distance_km_);
    SetTime(point, sample.time);
    if (smooth_) point.SmoothAround();
  }

  TrackLayer& track_;
  TrackAverager& averager_;
  const float min_distance_km_;
  const ColourWord style_;
  const bool smooth_;
};

}  // namespace

void MapView::AddLiveFix(const GpsFix& fix) {
  if (ModeFlags.Has(ModeRecording)) AddFix(fix, true);
  const Guard lock = LockTracks();
  if (TrackPoint* last = LiveTrack().Last()) last->ClimbRate = Live.Values().VerticalSpeed;
}

void MapView::AddFix(const GpsFix& fix, bool smooth) {
  if (!IsPlausible(fix)) return;
  const Guard lock = LockTracks();
  if (!Recorder(Tracks, smooth).Record(SampleOf(fix), !ModeFlags.Has(ModeNoMinDistance))) return;
  if (ModeFlags.Has(ModeTrailingTrack)) {
    LiveTrack().TrimToLength(Tracks.TrailingTrackLength, ModeFlags.Has(ModeJoinFarPoints));
  }
  LiveTrack().Thin(Tracks.BudgetOf(kLiveLayer));
}

}  // namespace wexa
