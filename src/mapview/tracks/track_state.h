#pragma once

#include <array>
#include <atomic>

#include "mapview/tracks/track_averager.h"
#include "mapview/tracks/track_layer.h"

namespace wexa {

inline constexpr int kTrackLayerCount = 5;
inline constexpr int kLiveLayer = 0;

inline constexpr std::array<int, 9> TrackPointBudgets = {1000,  2500,  5000,  7500, 10000,
                                                         15000, 20000, 30000, 45000};

// A point, or a stop, at this speed or less stands still.
inline constexpr float kStationaryKmh = 2.0f;

// The five layers and how they are recorded. Layer 0 is the live track; the others hold tracks
// from files.
struct TrackState {
  static constexpr int kDefaultLiveBudgetIndex = 3;
  static constexpr int kDefaultLayerBudgetIndex = 1;
  static constexpr float kDefaultMinDistance = 0.001f;
  static constexpr float kDefaultTrailingLength = 1.0f;

  // Under the track lock.
  std::array<TrackLayer, kTrackLayerCount> Layers;
  TrackAverager Averager;

  // Settings: any thread, no lock.
  std::atomic<float> MinTrackPointDistance = kDefaultMinDistance;   // km
  std::atomic<float> TrailingTrackLength = kDefaultTrailingLength;  // km
  std::atomic<int> LiveBudgetIndex = kDefaultLiveBudgetIndex;       // into TrackPointBudgets
  std::atomic<int> LayerBudgetIndex = kDefaultLayerBudgetIndex;
  std::atomic<ColourWord> NewPointStyle = 0;

  // UI thread. The selection cursor is a place of its own when it stands on no track point.
  HalfTurnPosition SelectionPosition;
  ViewOffset SelectionOffset;
  float SelectionDistance = 0;     // km from the view centre; 0 while the cursor is hidden
  double ReplayDragRemainder = 0;  // half-turns of a replay drag short of a whole segment
  float LiveDistance = 0;          // km of the live track at the last update

  // TrackLayer::Append for a point that is not a fix. Fixes merged so far belong to the point that
  // was last, and must not be closed onto this one.
  template <typename Fill>
  bool Append(int layer, int error_code, Fill fill) {
    if (!Layers[layer].Append(error_code, fill)) return false;
    if (layer == kLiveLayer) Averager.Clear();
    return true;
  }

  int BudgetOf(int layer) const {
    return TrackPointBudgets[layer == kLiveLayer ? LiveBudgetIndex : LayerBudgetIndex];
  }
};

}  // namespace wexa
