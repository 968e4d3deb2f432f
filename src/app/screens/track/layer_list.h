#pragma once

#include "mapview/tracks/track_state.h"
#include "platform/ui/controls.h"

namespace wexa {

int TrackPointsIn(int layer);

// True when both cursors stand on the live track, at different points.
bool HasSelectedPart();

// Layers of the view, both ends included.
struct LayerRange {
  int first;
  int last;

  bool IsLiveTrack() const { return last == kLiveLayer; }
};

// A dialog's list of track layers, each with its number of points.
class LayerList {
 public:
  enum Entries {
    kLoadedLayers,   // all but the live track
    kEachLayer,      // the live track first
    kLayersAndSets,  // then "All layers" but the live track, and "All"
  };

  // Selects the first entry.
  void Fill(const ComboBox& combo, Entries entries);

  LayerRange Chosen() const;

 private:
  ComboBox combo_;
  int first_layer_ = kLiveLayer;
};

}  // namespace wexa
