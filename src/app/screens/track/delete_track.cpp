#include "app/screens/track/delete_track.h"

#include "app/screens/framework/arrange.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/menu_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/track/layer_list.h"
#include "app/storage/track_files.h"
#include "core/globals/screen_factor.h"
#include "mapview/map_view.h"
#include "resources/dialogs/delete_track.h"

namespace wexa {
namespace {

using namespace delete_track;

// Above the buttons, for the list of layers.
int BandHeight() { return 25 * ScreenFactor; }

class DeleteTrackDialogProc final : public MenuScreen {
 public:
  DeleteTrackDialogProc() : MenuScreen({}, BandHeight()) {}

 private:
  void OnInit() override { layers_.Fill(Combo(kLayerList), LayerList::kLayersAndSets); }

  void OnSize() override {
    MenuScreen::OnSize();
    const int margin = 2 * ScreenFactor;
    const int width = ClientRect().Width();
    const int split = width * 2 / 5;
    Item(kLayerLabel).Move({2 * margin, margin, split, BandHeight() - margin});
    MoveInto(Item(kLayerList), {split, margin, width - margin, BandHeight() - margin});
  }

  void UpdateControls() override {
    EnableControls(*this, {kDeleteSelection, kKeepSelection},
                   layers_.Chosen().IsLiveTrack() && HasSelectedPart());
  }

  void OnCommand(int id) override {
    switch (id) {
      case kDeleteAll: return DeleteLayers();
      case kDeleteSelection:
        return Cut(L"Delete the selected part of the track?", &MapView::CutSelection);
      case kKeepSelection:
        return Cut(L"Delete the track, except the selected part?", &MapView::CropTrackToSelection);
    }
  }

  void DeleteLayers() {
    if (!Confirm(L"Delete all the track?")) return;
    const auto [first, last] = layers_.Chosen();
    for (int layer = first; layer <= last; ++layer) DeleteTrackLayer(layer);
    EndOnMap();
  }

  void Cut(std::wstring_view question, void (MapView::*cut)()) {
    if (!Confirm(question)) return;
    (MainMapView->*cut)();
    MarkTrackLayerModified(kLiveLayer);
    EndOnMap();
  }

  LayerList layers_;
};

}  // namespace

void RunDeleteTrackDialog() { RunDialog(kPortrait, DeleteTrackDialogProc{}); }

}  // namespace wexa
