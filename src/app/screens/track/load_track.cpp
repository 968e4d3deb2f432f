#include "app/screens/track/load_track.h"

#include "app/screens/exchange/data_choosers.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/framework/pickers/picker_boxes.h"
#include "app/screens/track/layer_list.h"
#include "app/storage/path_buffer.h"
#include "mapview/map_view.h"
#include "resources/dialogs/load_track.h"

namespace wexa {
namespace {

using namespace load_track;

class LoadTrackDialogProc final : public DialogScreen {
  void OnInit() override {
    ChosenColour = MainMapView->Tracks.NewPointStyle;
    FillLoadTrackDialog();
  }

  void FillLoadTrackDialog() {
    Check(kReplace).SetChecked(true);
    layers_.Fill(Combo(kLayerList), LayerList::kEachLayer);
  }

  void OnChange(int id) override {
    if (id == kColourBox) Check(kForceColour).SetChecked(true);
  }

  void OnOk() override {
    if (!ChooseTrackFile()) return;
    const auto style = Check(kForceColour).IsChecked() ? std::optional(ChosenColour) : std::nullopt;
    const TrackLoad how = Check(kReplace).IsChecked() ? TrackLoad::kReplace : TrackLoad::kAppend;
    if (LoadAndKeepTrack(layers_.Chosen().first, PathBuffer, style, how)) EndOnMap();
  }

  ColourBox colour_{*this, ColourUse::kLine};
  LayerList layers_;
};

}  // namespace

void RunLoadTrackDialog() { RunDialog(kPortrait, LoadTrackDialogProc{}); }

bool LoadAndKeepTrack(int layer, const std::wstring& path, std::optional<ColourWord> style,
                      TrackLoad how) {
  const ReadOutcome outcome = LoadTrackLayer(layer, path, style, how);
  const bool opened = outcome != ReadOutcome::kNotOpened;
  if (opened) MarkTrackLayerModified(layer);
  if (outcome != ReadOutcome::kWhole) ShowError(kUnableToOpenFile);
  return opened;
}

}  // namespace wexa
