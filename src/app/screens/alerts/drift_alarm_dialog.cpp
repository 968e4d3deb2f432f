/*
 * Sets up the anchor watch from a position, a radius, a sound and a period, and arms it. OnInit
 * fills the fields from the alarm kept in the map view. OnOk reads the position, confirms the wait
 * for a fix and switches StaticNav off if asked, and only then writes the alarm and arms it. A
 * step that fails returns earlier, so the stored alarm stays as it was and the dialog is not
 * ended.
 */
#include "app/screens/alerts/drift_alarm_dialog.h"

#include "app/main_window/go_back.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/coordinate_fields.h"
#include "app/screens/framework/fields/sound_field.h"
#include "app/screens/framework/fields/unit_field.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/framework/wait_for_fix.h"
#include "app/services.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "core/time/day_stamp.h"
#include "mapview/map_view.h"
#include "resources/dialogs/drift_alarm.h"

namespace wexa {
namespace {

using namespace drift_alarm;

constexpr int kLongestPeriod = 24 * kSecondsPerHour;
constexpr int kUnknownSetting = -1;

class DriftAlarmDialogProc final : public DialogScreen {
 public:
  DriftAlarmDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override {
    anchor_.ShowPositionOrFix(alarm_.Anchor);
    radius_.ShowDistanceField(alarm_.Threshold);
    sound_.FillSoundCombo(alarm_.Sound);
    period_.Show(alarm_.PeriodSeconds);
    Item(kStaticNavOff).Enable(OptionFlags.Has(StaticNavFunctions));
    Check(kStaticNavOff).SetChecked(alarm_.AlertFlags.Has(DriftStaticNavOff));
  }

  void OnCommand(int id) override {
    if (id == kUseGps) anchor_.ShowGpsPosition();
    if (id == kUseManual) anchor_.ShowViewCentre();
  }

  void OnOk() override {
    const std::optional<LatLon> anchor = anchor_.Read(FieldMessages::kShow);
    if (!anchor || !ConfirmWaitForFix()) return;

    const bool can_switch = OptionFlags.Has(StaticNavFunctions);
    // The box may be checked from the stored flag and yet disabled, so its state counts only when
    // the receiver can be switched.
    const bool switches = can_switch && Check(kStaticNavOff).IsChecked();
    if (switches && !SwitchStaticNavOff()) return ShowError(L"Unable to update the StaticNav!");
    if (!can_switch) {
      ShowInfo(L"This function will work properly only if the StaticNav has been disabled!");
    }

    alarm_.Set(sound_.Read(), radius_.Read(), period_.Read());
    alarm_.Anchor.SetLatLon(anchor->Latitude, anchor->Longitude);
    alarm_.AlertFlags.Set(DriftStaticNavOff, switches);
    // Takes no arguments, so the alarm must have its new settings before this call.
    view_.ArmDriftAlarm();
    GoBackDialog = nullptr;
    StateFlags.Set(ConfigModified);
    EndOnMap();
  }

  // An attempt that failed late may have switched it off already, so the first answer counts.
  bool SwitchStaticNavOff() {
    int polled = kUnknownSetting;
    const bool switched = ReceiverPort.SaveAndSetStaticNav(polled, false);
    // If a first attempt polls 1 and then fails, a second may poll 0 and succeed. SavedStaticNav
    // still becomes 1, the setting from before the dialog's own change.
    if (first_setting_ == kUnknownSetting) first_setting_ = polled;
    if (switched) SavedStaticNav = first_setting_;
    return switched;
  }

  MapView& view_ = *MainMapView;
  // Initialised from view_, which must therefore be declared before it.
  DriftAlarm& alarm_ = view_.Alerts.Drift;
  int first_setting_ = kUnknownSetting;
  CoordinateFields anchor_{*this};
  UnitField radius_{*this, {kRadius, kRadiusLess, kRadiusMore, kRadiusUnit}};
  NumberField period_{*this, {kPeriod, kPeriodLess, kPeriodMore}, 1, kLongestPeriod};
  SoundField sound_{*this, kSoundList, kPlay};
};

}  // namespace

void RunDriftAlarmDialog() { RunDialog(kPortrait, kLandscape, DriftAlarmDialogProc{}); }

}  // namespace wexa
