/*
 * Edits how navigation treats arrival: moving on to the next point, the arrival radius and sound,
 * and the length of the approach history. OnInit copies the values from the view into the fields,
 * and nothing flows back until OnOk, so cancelling changes nothing.
 */
#include "app/screens/navigation/navigation_options.h"

#include <algorithm>

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/duration_field.h"
#include "app/screens/framework/fields/sound_field.h"
#include "app/screens/framework/fields/unit_field.h"
#include "core/globals/state_flags.h"
#include "core/text/numbers.h"
#include "mapview/map_view.h"
#include "resources/dialogs/navigation_options.h"

namespace wexa {
namespace {

using namespace navigation_options;

// Showing and reading use this same table, which keeps box and flag paired in both directions.
constexpr FlagBox kModeBoxes[] = {
    {kAdvance, ModeGoToNextPoint},
    {kDeleteImported, ModeDeleteImportedPoints},
};

class NavigationOptionsDialogProc final : public DialogScreen {
 public:
  NavigationOptionsDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override {
    ShowFlagBoxes(*this, kModeBoxes, view_.ModeFlags);
    radius_.ShowDistanceField(view_.Navigation.ArrivalRadius);
    period_.ShowDurationField(view_.Live.ApproachHistorySize());
    sound_.FillSoundCombo(view_.Navigation.ArrivalSound);
  }

  // The radius can be edited only while the advance box is ticked, but OK stores it in either
  // case.
  void UpdateControls() override { radius_.Enable(Check(kAdvance).IsChecked()); }

  void OnOk() override {
    ReadFlagBoxes(*this, kModeBoxes, view_.ModeFlags);
    view_.Navigation.ArrivalRadius = radius_.Read();
    // Text that holds no number leaves the history size as it was. A duration of 0 becomes 1, and
    // a long one is cut to kMaxHistorySize.
    if (ScanInt(Item(kPeriod).Text())) {
      view_.Live.SetApproachHistorySize(
          std::clamp(period_.ReadDurationField(), 1, LiveFix::kMaxHistorySize));
    }
    view_.Navigation.ArrivalSound = sound_.Read();
    StateFlags.Set(ConfigModified);
    EndOnMap();
  }

  MapView& view_ = *MainMapView;
  UnitField radius_{*this, {kRadius, kRadiusLess, kRadiusMore, kRadiusUnit}};
  DurationField period_{*this, {kPeriod, kPeriodLess, kPeriodMore}};
  SoundField sound_{*this, kSoundList, kPlay};
};

}  // namespace

void RunNavigationOptions() { RunDialog(kPortrait, NavigationOptionsDialogProc{}); }

}  // namespace wexa
