/*
 * Edits the display options of the main map view. Tables pair controls with flags or fields, so
 * filling the dialog and reading it back walk the same tables in opposite directions. The view is
 * not written to before OnOk, which also marks the configuration as modified.
 */
#include "app/screens/settings/display_settings.h"

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/coordinate_fields.h"
#include "core/globals/map_task_request.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "resources/dialogs/display_settings.h"

namespace wexa {
namespace {

using namespace display_settings;

constexpr FlagBox kDisplayBoxes[] = {
    {kGridBox, DisplayGrid},
    {kAltitudeGraphBox, DisplayAltitudeGraph},
    {kDirectionBox, DisplayMovingDirection},
    {kWayLinesBox, DisplayWayLines},
    {kLimitPointsBox, DisplayLimitPoints},
    {kMoveWithMapsBox, DisplayMoveWithMaps},
    {kSmoothRotateBox, DisplaySmoothRotate},
    {kSmoothZoomBox, DisplaySmoothZoom},
};
// The flag says that the track is left out and the box that it is taken in, so a tick goes with a
// clear flag.
constexpr FlagBox kModeBoxes[] = {
    {kTrackInZoomBox, ModeTrackNotInAutoZoom, BoxSense::kCheckedWhenClear},
};

constexpr FlagChoice kUnitChoices[] = {
    {L"Metric"},
    {L"Anglo-Saxon", DisplayImperial},
    {L"Marine", DisplayNautical},
};

// The position of a name is the number kept in DisplayNightMapStyle, so reordering the names would
// change what existing settings mean.
constexpr std::wstring_view NightMapStyleNames[] = {L"Non", L"Inversées", L"Inversées 2",
                                                    L"+ Sombres"};

// A list whose index is a field of the display flags.
struct FieldList {
  int id;
  DisplayFlag field;
};

constexpr FieldList kFieldLists[] = {
    {kFormatList, DisplayCoordinateFormat},
    {kNightStyleList, DisplayNightMapStyle},
    {kZoomLimitList, DisplayAutoZoomLimit},
};

class DisplaySettingsDialogProc final : public DialogScreen {
  void OnInit() override { FillDisplaySettingsDialog(); }

  void FillDisplaySettingsDialog() {
    ShowFlagBoxes(*this, kDisplayBoxes, view_.DisplayFlags);
    ShowFlagBoxes(*this, kModeBoxes, view_.ModeFlags);
    ShowFlagChoices(Combo(kUnitsList), kUnitChoices, view_.DisplayFlags.Value());

    for (const std::wstring_view name : CoordinateFormatNames) Combo(kFormatList).Add(name);
    for (const std::wstring_view name : NightMapStyleNames) Combo(kNightStyleList).Add(name);
    for (const float factor : AutoZoomLimitFactors) {
      // A negative factor marks the entry without a limit; 1.5 would read "x 1.5".
      Combo(kZoomLimitList).Add(factor < 0 ? L"No" : Sprintf(L"x %0.1f", factor));
    }
    // Comes after the lists are filled, since a line has to exist before it can be selected.
    for (const auto [id, field] : kFieldLists) Combo(id).Select(view_.GetDisplayField(field));
  }

  void OnOk() override {
    // Taken before the controls are read back, because the flags and fields below can change the
    // colour mode.
    const MapColourMode colours_before = view_.GetMapColourMode();
    ReadFlagBoxes(*this, kDisplayBoxes, view_.DisplayFlags);
    ReadFlagBoxes(*this, kModeBoxes, view_.ModeFlags);
    ReadFlagChoices(Combo(kUnitsList), kUnitChoices, view_.DisplayFlags);
    for (const auto [id, field] : kFieldLists) {
      // Without a selected line the field keeps its present value.
      view_.SetDisplayField(field, SelectionOr(Combo(id), view_.GetDisplayField(field)));
    }
    if (view_.GetMapColourMode() != colours_before) UpdateMapTaskRequest(MapTaskRecolour);
    StateFlags.Set(ConfigModified);
    EndOnMap();
  }

  MapView& view_ = *MainMapView;
};

}  // namespace

void RunDisplaySettings() { RunDialog(kPortrait, kLandscape, DisplaySettingsDialogProc{}); }

}  // namespace wexa
