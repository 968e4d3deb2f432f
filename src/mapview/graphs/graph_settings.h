#pragma once

#include <array>

namespace wexa {

// The numbers are those of the configuration file; any other counts as kNone.
enum class GraphSeries {
  kNone = 0,
  kAltitude = 1,
  kSmoothedAltitude = 2,
  kSpeed = 3,
  kSmoothedSpeed = 4,
  kSignal = 5,
  kSmoothedSignal = 6,
  kClimbRate = 7,
};

inline constexpr int kGraphSeriesShown = 4;

// What the graph of the live track shows.
struct GraphChoice {
  bool ByTime = false;                                  // else by distance
  std::array<GraphSeries, kGraphSeriesShown> Series{};  // the first is drawn on top
};

// Where the graph stands. Its screen keeps this between refreshes.
struct GraphPosition {
  int Cursor = 0;     // the Index of a track point; at ScrollMax it follows the end of the track
  int ScrollMax = 0;  // set to the last point's Index less one
  float Zoom = 1;     // grows with the track, so that a zoomed window keeps its width
};

// The length of the live track along the two axes.
struct GraphTotals {
  float Distance = 0;  // km
  float Time = 0;      // days
};

}  // namespace wexa
