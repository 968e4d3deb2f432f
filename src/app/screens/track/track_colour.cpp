#include "app/screens/track/track_colour.h"

#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/pickers/picker_boxes.h"
#include "app/screens/track/layer_list.h"
#include "app/storage/track_files.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/track_colour.h"

namespace wexa {
namespace {

using namespace track_colour;

class TrackColourDialogProc final : public DialogScreen {
  void OnInit() override {
    ChosenColour = view_.Tracks.NewPointStyle;
    FillTrackColourDialog();
  }

  void FillTrackColourDialog() {
    layers_.Fill(Combo(kLayerList), LayerList::kLayersAndSets);
    const bool has_part = HasSelectedPart();
    Check(has_part ? kSelectedPart : kWholeTrack).SetChecked(true);
    Check(kNextPoints).SetChecked(!has_part);
  }

  void UpdateControls() override {
    const bool live = layers_.Chosen().IsLiveTrack();
    if (!live) {
      Check(kWholeTrack).SetChecked(true);
      Check(kNextPoints).SetChecked(false);
    }
    EnableControls(*this, {kWholeTrack, kSelectedPart}, live && HasSelectedPart());
    Item(kNextPoints).Enable(live);
  }

  void OnOk() override {
    if (Check(kWholeTrack).IsChecked()) {
      const auto [first, last] = layers_.Chosen();
      for (int layer = first; layer <= last; ++layer) {
        view_.SetTrackStyle(layer, ChosenColour);
        MarkTrackLayerModified(layer);
      }
    } else {
      view_.SetSelectionStyle(ChosenColour);
      MarkTrackLayerModified(kLiveLayer);
    }
    if (Check(kNextPoints).IsChecked()) {
      view_.Tracks.NewPointStyle = ChosenColour;
      StateFlags.Set(ConfigModified);
    }
    EndOnMap();
  }

  MapView& view_ = *MainMapView;
  ColourBox colour_{*this, ColourUse::kLine};
  LayerList layers_;
};

}  // namespace

void RunTrackColourDialog() { RunDialog(kPortrait, TrackColourDialogProc{}); }

}  // namespace wexa
