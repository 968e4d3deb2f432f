/*
 * Edits the port, rate, parser and sound settings of the GPS receiver. OK and the button for
 * static navigation both go through StopGpsAndApply, which stops the GPS thread and then copies
 * the controls into the port, the options and the parser. It leaves the thread stopped, and OnOk
 * or OnCancel calls SyncGpsThread at the end.
 */
#include "app/screens/settings/gps_settings.h"

#include "app/receiver/gps_control.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/sound_field.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/settings/gps_ports.h"
#include "app/screens/settings/static_nav.h"
#include "app/services.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "mapview/map_view.h"
#include "resources/dialogs/gps_settings.h"

namespace wexa {
namespace {

using namespace gps_settings;

constexpr FlagBox kPortBoxes[] = {
    {kLogBox, LogPort},
    {kDeactivateBox, GpsDeactivated},
    {kReconnectBox, AutoReconnect},
    {kBluetoothBox, ActivateBluetooth},
};
constexpr FlagBox kParserBoxes[] = {
    {kGeoidBox, GeoidCorrection},
    {kGeoidAutoBox, GeoidFromReceiver},
    {kUpdateTimeBox, UpdateTime},
};
constexpr FlagBox kOptionBoxes[] = {{kStaticNavBox, StaticNavFunctions}};

class GpsSettingsDialogProc final : public DialogScreen {
 public:
  GpsSettingsDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override { FillGpsSettingsDialog(); }

  void FillGpsSettingsDialog() {
    for (const std::wstring& name : EnumerateGpsPorts()) Combo(kPortList).Add(name);
    Combo(kPortList).Select(ReceiverPort.PortNumber);
    FillNumberCombo(Combo(kRateList), BaudRates, ReceiverPort.ReadRateIndex);
    Item(kSearch).Enable(ReadGpsIntermediateDriverPort().has_value());

    // One snapshot serves the flags and the separation, so both come from the same state of the
    // parser.
    const NmeaState parser = ReceiverParser.Snapshot();
    ShowFlagBoxes(*this, kParserBoxes, parser.NmeaFlags);
    // The text is kept to tell later whether the user changed it: 47.26 is shown as 47.3, and
    // writing that back would lose the second decimal.
    shown_geoid_ = Sprintf(L"%0.1Lf", parser.GeoidSeparation);
    Item(kGeoid).SetText(shown_geoid_);
    ShowFlagBoxes(*this, kPortBoxes, ReceiverPort.GpsPortFlags);
    ShowFlagBoxes(*this, kOptionBoxes, OptionFlags);
    Item(kBluetoothBox).Enable(ReceiverPort.BluetoothAvailable());
    sound_.FillSoundCombo(NoFixSound());
  }

  void UpdateControls() override {
    Item(kStaticNav).Enable(Check(kStaticNavBox).IsChecked());
    EnableControls(*this, {kGeoid, kGeoidAutoBox}, Check(kGeoidBox).IsChecked());
  }

  void OnCommand(int id) override {
    if (id == kSearch) Search();
    if (id == kStaticNav) OpenStaticNav();
  }

  void OnOk() override {
    // Asked before the GPS is stopped, so that a No leaves the thread and the settings as they
    // were.
    if (!ConfirmStaticNavFunctions()) return;
    StopGpsAndApply();
    // Has to follow StopGpsAndApply, which has just read this option from its box.
    if (!OptionFlags.Has(StaticNavFunctions)) {
      MainMapView->Alerts.Drift.AlertFlags.Clear(DriftStaticNavOff);
    }
    // After a failure the screen stays, so that another port or rate can be tried.
    if (SyncGpsThread()) EndOnMap();
  }

  void OnCancel() override {
    // OpenStaticNav may have left the GPS stopped, so Cancel has to deal with the thread as well.
    // If that fails, the GPS is marked as deactivated and the cancelling goes on all the same.
    if (!SyncGpsThread()) ReceiverPort.GpsPortFlags.Set(GpsDeactivated);
    DialogScreen::OnCancel();
  }

  void Search() {
    const std::optional<FoundGpsPort> found = ReadGpsIntermediateDriverPort();
    // The receiver may have gone since the button was enabled, which is why the port is looked up
    // again.
    if (!found) return Item(kSearch).Enable(false);
    Combo(kPortList).Select(found->port_number);
    if (!found->rate_index) return;
    Combo(kRateList).Select(*found->rate_index);
    // Remembered apart from the list, because only a rate found by a search becomes the command
    // rate; one picked by hand changes just the read rate.
    SearchedBaudIndex = found->rate_index;
  }

  // The GPS stays stopped until this screen ends.
  void OpenStaticNav() {
    if (!ConfirmStaticNavFunctions() ||
        !Confirm(L"The GPS will be disabled during use of these functions. "
                 L"Do you wan to continue?")) {
      return;
    }
    // The settings are stored here already, so a later Cancel does not take them back.
    StopGpsAndApply();
    StateFlags.Set(ReturnToMap);
    RunStaticNavDialog();
  }

  // Asks only when they are being switched on. No takes the tick away again.
  bool ConfirmStaticNavFunctions() {
    if (!Check(kStaticNavBox).IsChecked() || OptionFlags.Has(StaticNavFunctions)) return true;
    const bool accepted = Confirm(
        L"Do you want to activate functions to manage StaticNav? "
        L"Usage of those options is at your own risk.");
    Check(kStaticNavBox).SetChecked(accepted);
    return accepted;
  }

  void StopGpsAndApply() {
    // Comes first, so that the port's number, rates and flags do not change under a running
    // thread.
    StopGpsThread();
    ReadFlagBoxes(*this, kPortBoxes, ReceiverPort.GpsPortFlags);
    ReadFlagBoxes(*this, kOptionBoxes, OptionFlags);
    SetNoFixSound(sound_.Read());
    ReceiverPort.PortNumber = SelectionOr(Combo(kPortList), ReceiverPort.PortNumber);
    ReceiverPort.ReadRateIndex = SelectionOr(Combo(kRateList), ReceiverPort.ReadRateIndex);
    if (SearchedBaudIndex) SetCommandRate(*SearchedBaudIndex);
    StateFlags.Set(ConfigModified);

    // Covers the writes to the parser's flags and separation, and is held until the method
    // returns.
    const std::lock_guard lock(GpsDataLock);
    ReadFlagBoxes(*this, kParserBoxes, ReceiverParser.NmeaFlags);
    // Shown with one decimal, or taken from the receiver since: left as it was, it stays so.
    const std::wstring geoid = Item(kGeoid).Text();
    const std::optional<float> metres = ScanFloat(geoid);
    // With 47.3 left as shown the parser keeps its exact 47.26, while 48 typed over it is stored.
    // Text that is no number changes nothing.
    if (metres && geoid != shown_geoid_) ReceiverParser.GeoidSeparation = *metres;
  }

  SoundField sound_{*this, kSoundList, kPlay};
  std::optional<int> SearchedBaudIndex;
  std::wstring shown_geoid_;
};

}  // namespace

void RunGpsSettings() { RunDialog(kPortrait, kLandscape, GpsSettingsDialogProc{}); }

}  // namespace wexa
