#pragma once

#include <cstdint>
#include <mutex>

#include "core/data/histories.h"
#include "mapview/transform/coordinates.h"

namespace wexa {

struct GpsFix;

// The newest fix and what is derived from it. Zeros before the first.
struct LiveFixValues {
  bool HasPosition = false;  // a fix was taken since the start
  bool IsCurrent = false;    // and the receiver has lately said that it still has one
  double Latitude = 0;       // degrees
  double Longitude = 0;
  int Course = 0;      // 0..359
  float Speed = 0;     // km/h
  float Signal = 0;    // dB
  float Altitude = 0;  // metres
  DayStamp Time = 0;
  float VerticalSpeed = 0;  // metres a minute; 0 when unknown
  float GlideRatio = 0;     // negative while descending; 0 when unknown
};

// What the GPS thread hands over to the rest of the view. Any thread may call anything here, with
// any lock held: each operation takes the live-fix lock, the innermost one, for its own duration.
class LiveFix {
 public:
  static constexpr int kDefaultApproachHistorySize = 300;
  static constexpr int kDefaultClimbSpeedPeriod = 30;
  static constexpr int kMaxHistorySize = 86400;  // a day of fixes
  // A fix that nothing follows is lost after this long, whether the receiver fell silent, sends no
  // more positions or is no longer read. The anchor watch must not wait to be told.
  static constexpr int kFixLifeMs = 10'000;

  LiveFix();

  void Apply(const GpsFix& fix);
  // The receiver has no valid position. The last one is kept.
  void MarkLost();
  LiveFixValues Values() const;

  // km/h toward a position, or NoValue. The route's history starts anew with each target.
  float RouteApproachSpeed(HalfTurnPosition target) const;
  float PointApproachSpeed(HalfTurnPosition target) const;
  void RestartRouteApproach();

  // Both sizes are in seconds; one outside 1..kMaxHistorySize gives the default. Setting a size
  // empties its histories.
  int ApproachHistorySize() const;
  void SetApproachHistorySize(int seconds);
  // Also stores the global ClimbSpeedPeriod.
  void SetClimbSpeedPeriod(int seconds);

 private:
  void FeedHistories(const GpsFix& fix);
  void DeriveClimb();

  mutable std::mutex LiveFixLock;
  LiveFixValues values_;
  std::int64_t fix_ticks_ = 0;  // when the newest fix came; the time of day may be set
  PositionHistory route_approach_;
  PositionHistory point_approach_;
  AltitudeHistory climb_;
  AltitudeHistory glide_;
};

}  // namespace wexa
