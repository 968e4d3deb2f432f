#pragma once

#include <optional>

#include "mapview/tracks/track_layer.h"

namespace wexa {

// The greatest or least of a value along a section, and where it was first reached.
struct Extreme {
  float Value = 0;
  DayStamp Time = 0;
  HalfTurnPosition Position;
};

// The rising, or the falling, steps of a section taken together.
struct SlopeSummary {
  float Height = 0;    // metres, from turn to turn of the ground (ClimbCounter)
  float Distance = 0;  // km
  float Time = 0;      // days
  float Speed = 0;     // km/h
  float Slope = 0;     // per cent
};

// The numbers that describe a section of the live track. Times are in days, altitudes in metres,
// speeds in km/h. Moments are as the wall clock showed them; spans are the true time between them.
struct SectionSummary {
  DayStamp FirstTime = 0;
  float FirstAltitude = 0;
  DayStamp LastTime = 0;
  float LastAltitude = 0;

  float Distance = 0;         // km
  float AccumulatedTime = 0;  // without the gaps; 0 when a point has no time
  float TotalTime = 0;
  float StationaryTime = 0;  // with the gaps
  int StationaryShare = 0;   // per cent of the total time
  float AverageSpeed = 0;
  float AverageTotalSpeed = 0;
  float Amplitude = 0;
  SlopeSummary Climb;
  SlopeSummary Descent;
  float AverageSignal = 0;  // dB
  int PointCount = 0;
  int SegmentCount = 0;

  std::optional<Extreme> MaximumSpeed;  // none when nothing moved
  std::optional<Extreme> HighestAltitude;
  std::optional<Extreme> LowestAltitude;
};

// The section is not empty. The caller holds the track lock.
SectionSummary SummariseSection(TrackSection section, bool join_far_points);

}  // namespace wexa
