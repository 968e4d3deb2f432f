#include "app/screens/track/layer_list.h"

#include <algorithm>

#include "core/text/format.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr int kFirstLoadedLayer = kLiveLayer + 1;
constexpr int kLastLayer = kTrackLayerCount - 1;

}  // namespace

int TrackPointsIn(int layer) {
  const auto lock = MainMapView->LockTracks();
  return MainMapView->Tracks.Layers[layer].Count();
}

bool HasSelectedPart() {
  const auto lock = MainMapView->LockTracks();
  return MainMapView->SelectedSection().has_value();
}

void LayerList::Fill(const ComboBox& combo, Entries entries) {
  combo_ = combo;
  first_layer_ = entries == kLoadedLayers ? kFirstLoadedLayer : kLiveLayer;
  for (int layer = first_layer_; layer <= kLastLayer; ++layer) {
    const int count = TrackPointsIn(layer);
    combo.Add(layer == kLiveLayer ? Sprintf(L"Main (%d pts)", count)
                                  : Sprintf(L"Layer %d (%d pts)", layer, count));
  }
  if (entries == kLayersAndSets) {
    combo.Add(L"All layers");
    combo.Add(L"All");
  }
  combo.Select(0);
}

LayerRange LayerList::Chosen() const {
  const int entry = first_layer_ + std::max(combo_.Selection(), 0);
  if (entry <= kLastLayer) return {entry, entry};
  return {entry == kLastLayer + 1 ? kFirstLoadedLayer : kLiveLayer, kLastLayer};
}

}  // namespace wexa
