/*
 * Edits how the track is kept, trimmed, archived and drawn. The fields are filled from the map
 * view's ModeFlags and Tracks and from TraceArchivePath, and OnOk writes them back. It checks the
 * archive folder before it stores anything, so that an error leaves the old settings whole.
 * Lengths and distances are stored in km, whatever unit is shown. The GPS thread runs meanwhile,
 * which dictates the order of the writes and the single store of the modes.
 */
#include "app/screens/settings/track_settings.h"

#include <algorithm>
#include <string>

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/folder_field.h"
#include "app/screens/framework/fields/unit_field.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/framework/pickers/picker_boxes.h"
#include "app/settings/folders.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "mapview/map_view.h"
#include "resources/dialogs/track_settings.h"

namespace wexa {
namespace {

using namespace track_settings;

// kPermanent and kTrailing show the same flag in opposite senses: with ModeTrailingTrack set, the
// second is checked and the first is clear.
constexpr FlagBox kModeBoxes[] = {
    {kPermanent, ModeTrailingTrack, BoxSense::kCheckedWhenClear},
    {kTrailing, ModeTrailingTrack},
    {kJoinBox, ModeJoinFarPoints},
    {kDistanceBox, ModeNoMinDistance, BoxSense::kCheckedWhenClear},
};

// "Never" has no flag of its own: it matches the 0 that DeleteModeOf returns when none of the
// three is set.
constexpr FlagChoice kDeleteChoices[] = {
    {L"Ask", ModeDeleteTrackAsk},
    {L"Automatic", ModeDeleteTrackAutomatic},
    {L"Never"},
    {L"Archives in:", ModeArchiveTrack},
};
// The index of "Archives in:" in kDeleteChoices, which must move along with that row.
constexpr int kArchiveChoice = 3;

// The one that counts, should several be set.
std::uint32_t DeleteModeOf(const MapView& view) {
  // The order decides: with both the automatic and the archive flag set, the automatic one is
  // returned.
  for (const ModeFlag mode : {ModeDeleteTrackAutomatic, ModeDeleteTrackAsk, ModeArchiveTrack}) {
    if (view.ModeFlags.Has(mode)) return mode;
  }
  return 0;
}

// In km, miles or nautical miles, and at least one of them. Steps through 1, 2, 5, 10, 20 and on.
class TrailingLengthField final : public SteppedField {
 public:
  TrailingLengthField(DialogScreen& screen, const FieldIds& ids) : SteppedField(screen, ids) {}

  // Keeps the exact length beside the text that the field holds after the write, for ReadKm to
  // compare. A length of 2.34 is shown as 2.3, and an untouched field still gives back 2.34.
  void Show(float km, Units units) {
    if (units != Units::kMetric) unit_ = DistanceFieldUnit(units, true);
    UnitLabel().SetText(unit_.name);
    Write(km * unit_.factor);
    given_km_ = km;
    shown_text_ = Field().Text();
  }

  // Left as it was shown, the length stays as it was, whatever the one decimal shown.
  float ReadKm() const {
    return Field().Text() == shown_text_ ? given_km_ : Length() / unit_.factor;
  }

 private:
  static constexpr float kLongest = 1'000'000;

  // Text that cannot be read as a number counts as the length last written. The range keeps the
  // result at 1 or more, so Step finds a leading digit from 1 to 9 and its cast to int cannot
  // overflow.
  float Length() const {
    return std::clamp(ScanFloat(Field().Text()).value_or(written_), 1.0f, kLongest);
  }

  void Write(float length) {
    written_ = length;
    Field().SetText(Sprintf(L"%0.1f", length));
  }

  // Splits the length into its leading digit and a power of ten, then picks the neighbour of that
  // digit. For 50 the digit is 5 and the power 10, so up gives 100 and down 20. For 10 down gives
  // 0.5 * 10 = 5, and for 1 the 0.5 is raised to 1 again.
  void Step(bool up) override {
    int digit = static_cast<int>(Length());
    float power = 1;
    for (; digit >= 10; digit /= 10) power *= 10;
    const float next_up = digit == 1 ? 2 : digit <= 3 ? 5 : 10;
    const float next_down = digit == 1 ? 0.5f : digit <= 3 ? 1 : 2;
    Write(std::clamp((up ? next_up : next_down) * power, 1.0f, kLongest));
  }

  FieldUnit unit_{L"Km"};
  float written_ = 1;
  float given_km_ = 1;
  std::wstring shown_text_;
};

class TrackSettingsDialogProc final : public DialogScreen {
 public:
  TrackSettingsDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override { FillTrackSettingsDialog(); }

  void FillTrackSettingsDialog() {
    // The shared ChosenColour holds the style while the dialog is open. OnOk copies it to
    // NewPointStyle, which a cancelled dialog leaves alone.
    ChosenColour = tracks_.NewPointStyle;
    ShowFlagChoices(Combo(kDeleteList), kDeleteChoices, DeleteModeOf(view_));
    archive_folder_.Show(TraceArchivePath);
    ShowFlagBoxes(*this, kModeBoxes, view_.ModeFlags);
    length_.Show(tracks_.TrailingTrackLength, view_.GetUnits());
    distance_.ShowDistanceField(tracks_.MinTrackPointDistance);
    FillNumberCombo(Combo(kLiveBudgetList), TrackPointBudgets, tracks_.LiveBudgetIndex);
    FillNumberCombo(Combo(kLayerBudgetList), TrackPointBudgets, tracks_.LayerBudgetIndex);
  }

  void UpdateControls() override {
    archive_folder_.Enable(Archives());
    length_.Enable(Check(kTrailing).IsChecked());
    distance_.Enable(Check(kDistanceBox).IsChecked());
  }

  void OnOk() override {
    // The folder is stored with the archive choice alone; under another choice an edit of it is
    // dropped.
    if (Archives()) {
      const std::wstring folder = archive_folder_.Read();
      if (folder.empty()) return ShowError(L"You have to define a folder for archive!");
      TraceArchivePath = folder;
    }

    // The length is in place before the GPS thread can see the mode, and cut the track to it.
    tracks_.TrailingTrackLength = length_.ReadKm();
    // A distance typed is at least one unit shown; the one stored stays as it is.
    const FieldUnit& unit = distance_.Unit();
    // The factor turns km into the unit, and the scale divides that into the steps shown. With a
    // factor of 1 and a scale of 1000 one unit is 0.001 km, so a typed 0 is stored as 0.001.
    const float one_unit_km = 1 / (unit.factor * static_cast<float>(unit.scale));
    if (const float km = distance_.Read(); km != tracks_.MinTrackPointDistance) {
      tracks_.MinTrackPointDistance = std::max(km, one_unit_km);
    }
    ApplyModes();

    // The new budgets are in place before ThinTrack runs on the live layer.
    tracks_.LiveBudgetIndex = SelectionOr(Combo(kLiveBudgetList), tracks_.LiveBudgetIndex);
    tracks_.LayerBudgetIndex = SelectionOr(Combo(kLayerBudgetList), tracks_.LayerBudgetIndex);
    view_.ThinTrack(kLiveLayer);
    tracks_.NewPointStyle = ChosenColour;
    StateFlags.Set(ConfigModified);
    EndOnMap();
  }

  // As one change of the word, which the GPS thread reads at each fix.
  void ApplyModes() {
    // Starts from the current word, so flags without a control here go back as they were.
    auto modes = view_.ModeFlags;
    ReadFlagChoices(Combo(kDeleteList), kDeleteChoices, modes);
    ReadFlagBoxes(*this, kModeBoxes, modes);
    view_.ModeFlags = modes;
  }

  bool Archives() const { return Combo(kDeleteList).Selection() == kArchiveChoice; }

  // Must stay ahead of `tracks_`, which is bound through it: members are initialised in the order
  // of their declaration.
  MapView& view_ = *MainMapView;
  TrackState& tracks_ = view_.Tracks;
  FolderField archive_folder_{*this, kArchiveFolder, kBrowse};
  TrailingLengthField length_{*this, {kLength, kLengthLess, kLengthMore, kLengthUnit}};
  UnitField distance_{*this, {kDistance, kDistanceLess, kDistanceMore, kDistanceUnit}};
  ColourBox colour_{*this, ColourUse::kLine};
};

}  // namespace

void RunTrackSettings() { RunDialog(kPortrait, kLandscape, TrackSettingsDialogProc{}); }

}  // namespace wexa
