/*
 * Defines a dialog that holds one field of each kind, used by the framework tests as their common
 * subject. RunSample shows it over a Values object, which fills the fields when the dialog opens
 * and takes their contents back at OK. Units and the distance limit are not kept there but in the
 * flags of MainMapView.
 */
#pragma once

#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/coordinate_fields.h"
#include "app/screens/framework/fields/duration_field.h"
#include "app/screens/framework/fields/folder_field.h"
#include "app/screens/framework/fields/sound_field.h"
#include "app/screens/framework/fields/unit_field.h"
#include "app/screens/framework/pickers/picker_boxes.h"
#include "mapview/map_view.h"

// A screen with one of everything that the framework offers.
namespace wexa::sample {

// After kName the numbers start again at 10 and run to 19 for kBrowse. Other ids used beside these
// have to keep clear of them.
enum : int {
  kName = 1005,
  kUnitsList = 10,
  kLimitBox,
  kDistance,
  kDistanceUnit,
  kDistanceLess,
  kDistanceMore,
  kSoundList,
  kPlay,
  kFolder,
  kBrowse,
};

inline constexpr auto kControls = form::Controls({
    form::Label(L"Name", {3, 3, 32, 12}),
    form::Edit(kName, {36, 3, 97, 12}),
    form::Group(L"Position", {3, 17, 130, 38}),
    form::Label(kLatitudeLabel, L"Lat:", {7, 26, 18, 12}),
    form::Edit(kLatitudeField, {26, 26, 64, 12}),
    form::Label(kLongitudeLabel, L"Lon:", {7, 40, 18, 12}),
    form::Edit(kLongitudeField, {26, 40, 64, 12}),
    form::Label(kZoneLabel, L"Zone", {96, 26, 32, 12}),
    form::Edit(kZoneField, {96, 40, 32, 12}),
    form::Label(L"Units:", {3, 58, 32, 12}),
    form::DropList(kUnitsList, {36, 58, 97, 12}),
    form::Check(kLimitBox, L"Limit to", {3, 72, 48, 12}),
    form::Edit(kDistance, {52, 72, 32, 12}),
    form::Label(kDistanceUnit, L"m", {86, 72, 15, 12}),
    form::Button(kDistanceLess, L"-", {102, 72, 15, 12}),
    form::Button(kDistanceMore, L"+", {118, 72, 15, 12}),
    form::Label(L"Sound:", {3, 86, 32, 12}),
    form::DropList(kSoundList, {36, 86, 64, 12}),
    form::Button(kPlay, L"Play", {102, 86, 31, 12}),
    form::Edit(kFolder, {3, 100, 113, 12}),
    form::Button(kBrowse, L">", {118, 100, 15, 12}),
    form::ColourBoxAt(3, 115),
    form::IconBoxAt(26, 115),
    form::OkButton({3, 133, 64, 17}),
    form::CancelButton({69, 133, 64, 17}),
});

inline constexpr DialogTemplate kPortrait{900, L"Sample", 136, 151, kControls};

// The flag means no limit while the box means a limit, so a ticked box stands for a clear flag.
inline constexpr FlagBox kBoxes[] = {{kLimitBox, ModeNoMinDistance, BoxSense::kCheckedWhenClear}};

// "Metric" has no flag and applies when neither of the others is set.
inline constexpr FlagChoice kUnitChoices[] = {
    {L"Metric"},
    {L"Anglo-Saxon", DisplayImperial},
    {L"Marine", DisplayNautical},
};

struct Values {
  // In kilometres, whatever unit the field shows.
  float distance = 0.2f;
  LatLon position{48.5, -2.25};
  std::wstring sound;
  std::wstring folder;
  // Ids in the order in which changes were reported, added even if the dialog is cancelled later.
  std::vector<int> changes;
};

class SampleScreen final : public DialogScreen {
 public:
  // Only a reference is kept, so the caller's Values must outlive the dialog.
  explicit SampleScreen(Values& values) : values_(values) {}

 private:
  void OnInit() override {
    position_.Show(values_.position.Latitude, values_.position.Longitude);
    ShowFlagChoices(Combo(kUnitsList), kUnitChoices, MainMapView->DisplayFlags.Value());
    ShowFlagBoxes(*this, kBoxes, MainMapView->ModeFlags);
    distance_.ShowDistanceField(values_.distance);
    sound_.FillSoundCombo(values_.sound);
    folder_.Show(values_.folder);
  }

  void UpdateControls() override { distance_.Enable(Check(kLimitBox).IsChecked()); }

  void OnChange(int id) override { values_.changes.push_back(id); }

  void OnOk() override {
    // Read before anything is stored. A refused position leaves the values and flags as they were,
    // and the dialog stays open for another try.
    const std::optional<LatLon> position = position_.Read(FieldMessages::kShow);
    if (!position) return;
    values_.position = *position;
    values_.distance = distance_.Read();
    values_.sound = sound_.Read();
    values_.folder = folder_.Read();
    // Comes after the distance has been read, because that text is still in the unit used when the
    // field was shown.
    ReadFlagChoices(Combo(kUnitsList), kUnitChoices, MainMapView->DisplayFlags);
    ReadFlagBoxes(*this, kBoxes, MainMapView->ModeFlags);
    // Ends the menu that opened this screen as well, whereas Cancel returns to it.
    EndOnMap();
  }

  Values& values_;
  CoordinateFields position_{*this};
  UnitField distance_{*this, {kDistance, kDistanceLess, kDistanceMore, kDistanceUnit}};
  SoundField sound_{*this, kSoundList, kPlay};
  FolderField folder_{*this, kFolder, kBrowse};
  // Neither box appears in OnInit or OnOk. They work on ChosenColour and ChosenIcon directly, so a
  // colour picked here stays even if the sample is cancelled.
  ColourBox colour_{*this, ColourUse::kLine};
  IconBox icon_{*this};
};

inline DialogResult RunSample(Values& values) { return RunDialog(kPortrait, SampleScreen(values)); }

}  // namespace wexa::sample
