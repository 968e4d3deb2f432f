#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/data/colour_word.h"
#include "core/flags.h"
#include "core/geo/half_turn.h"
#include "core/no_value.h"
#include "core/records/line_read.h"
#include "core/time/day_stamp.h"

namespace wexa {

class BufferedFile;

// The seconds over which the climb speed is taken; also the size of the altitude histories.
inline std::atomic<int> ClimbSpeedPeriod = 30;

enum TrackPointFlags : std::uint32_t {
  TrackGapAfter = 0x1,   // the last point before a gap
  TrackGapBefore = 0x2,  // the first point after a gap
};

// What TrackPoint::Set stores.
struct TrackSample {
  HalfTurn longitude = 0;
  HalfTurn latitude = 0;
  float speed = 0;
  float altitude = 0;
  int course = 0;
  float signal = 0;
  int merged_fix_count = 1;
  ColourWord style = 0;
  DayStamp time = 0;          // local time, in the zone of the offset
  int zone_offset = NoValue;  // minutes, as TrackPoint's; NoValue: the run's clock's
  // Without flags the point keeps its own, and a long step from the previous point makes a gap.
  std::optional<Flags<TrackPointFlags>> flags;
};

// One point of a track: standalone, or linked into a TrackChain, which then owns it.
class TrackPoint {
 public:
  // Stores the sample, normalises, and applies the gap rule against the previous point.
  void Set(const TrackSample& sample, float minimum_gap_km = 0);
  // What Set would take to make a copy, flags included.
  TrackSample GetSample() const;

  // Repairs the count, the signal and the course, and refreshes the caches and the distances to
  // both neighbours. Call it after changing a value directly.
  void Normalize();
  void UpdateDistanceToNext();

  // Recomputes the smoothed values and the climb rate from the neighbours within the segment.
  void Smooth();
  // Smooths this point and up to 100 neighbours on each side within the segment, after a change
  // of this point alone. Of a last point, it takes anew only what that change reaches.
  void SmoothAround();

  // A "Trc5|" line or a binary record, as the file is. The caller writes any prefix.
  void WriteRecord(BufferedFile& file) const;
  // What it made of a track point's line, of any version. Nothing changes unless it was taken.
  LineRead ReadTextRecord(std::string_view line);
  bool ReadBinaryRecord(std::span<const std::uint8_t> bytes);

  // What every walk of a track touches comes first.
  TrackPoint* Next = nullptr;
  HalfTurn Latitude = 0;
  HalfTurn Longitude = 0;
  double CosLatitude = 1;
  wexa::Flags<TrackPointFlags> Flags;
  ColourWord Style = 0;
  TrackPoint* Previous = nullptr;

  DayStamp Time = 0;
  float DistanceToNext = 0;  // half-turns, climb included
  // As the track's owner last numbered it, for the screens and files that read them: km and days
  // of recording from the first point, and the place in the track. Between two numberings a point
  // appended is numbered after the last, and the numbers keep the order of the points.
  float CumulativeDistance = 0;
  float CumulativeTime = 0;
  int Index = 0;
  double EastScaled = 0;  // Longitude * CosLatitude
  double LatitudeRadians = 0;

  int MergedFixCount = 1;
  int Course = 0;      // degrees, 0 to 359
  float Altitude = 0;  // metres
  float SmoothedAltitude = 0;
  float Speed = 0;  // km/h
  float SmoothedSpeed = 0;
  float Signal = 0;  // dB, 0 to 100
  float SmoothedSignal = 0;
  float ClimbRate = 0;  // metres a minute
  int ZoneOffset = 0;   // minutes: UTC = Time + offset, at that moment

 private:
  void ApplyGapRule(bool may_open_gap, float minimum_gap_km);
};

// The time from one point to another, true also when a change of summer time lies between them.
inline double DaysBetween(const TrackPoint& from, const TrackPoint& to) {
  return to.Time - from.Time + (to.ZoneOffset - from.ZoneOffset) / kMinutesPerDay;
}

}  // namespace wexa
