/*
 * Sends commands to the GPS receiver through ReceiverPort and edits the port flag and command rate
 * that go with them. A command button passes through SendCommand, which first stores the fields of
 * the dialog and then runs the command's function. That function reports its own success, while a
 * false from it becomes one common error message. OK stores the fields in the same way and ends on
 * the map.
 */
#include "app/screens/settings/static_nav.h"

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/settings/gps_ports.h"
#include "app/services.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "resources/dialogs/static_nav.h"

namespace wexa {
namespace {

using namespace static_nav;

constexpr FlagBox kPortBoxes[] = {{kVerifyBox, VerifyStaticNav}};

// A receiver without Static Navigation wanders while it stands, which a wider filter hides.
constexpr float kMinDistanceWhenOnKm = 0.001f;
constexpr float kMinDistanceWhenOffKm = 0.015f;

constexpr std::wstring_view kCommandSent = L"Command sent";

// Each command tells the user of its success, and returns false after a failure.

bool DisplayStatus() {
  // Stays at -1 if the query succeeds without filling in a state, which then counts as a failure
  // too.
  int state = -1;
  if (!ReceiverPort.QueryStaticNav(state) || state == -1) return false;
  ShowInfo(Sprintf(L"Static Nav:%s", std::wstring_view(state != 0 ? L"ON" : L"OFF")));
  return true;
}

// Once the receiver has taken the command, the least distance between track points can follow it:
// 0.001 km, or 1 m, for on and 15 m for off. Under ModeNoMinDistance the question is left out and
// a plain message shown. A "no" still returns true, since the command itself went out.
bool ForceStaticNav(bool on) {
  if (!ReceiverPort.SetStaticNav(on)) return false;
  if (MainMapView->ModeFlags.Has(ModeNoMinDistance)) {
    ShowInfo(kCommandSent);
  } else if (Confirm(L"Do you want to adapt track's parameters?")) {
    MainMapView->Tracks.MinTrackPointDistance = on ? kMinDistanceWhenOnKm : kMinDistanceWhenOffKm;
  }
  return true;
}

bool InitialiseNmea() {
  // The rates are reset after the switch has succeeded: a failure of the first call skips the
  // second.
  if (!ReceiverPort.SwitchToNmea() || !ReceiverPort.ResetNmeaRates()) return false;
  ShowInfo(kCommandSent);
  return true;
}

class StaticNavDialogProc final : public DialogScreen {
 public:
  StaticNavDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override { FillStaticNavDialog(); }

  void FillStaticNavDialog() {
    // The fastest rate is not offered for commands.
    FillNumberCombo(Combo(kRateList), std::span(BaudRates).first(BaudRates.size() - 1),
                    ReceiverPort.CommandRateIndex);
    ShowFlagBoxes(*this, kPortBoxes, ReceiverPort.GpsPortFlags);
  }

  void OnOk() override {
    Apply();
    EndOnMap();
  }

  void OnCommand(int id) override {
    switch (id) {
      case kDisplayStatus: return SendCommand(DisplayStatus);
      case kForceOn: return SendCommand([] { return ForceStaticNav(true); });
      case kForceOff: return SendCommand([] { return ForceStaticNav(false); });
      case kInitialiseNmea: return SendCommand(InitialiseNmea);
      default: return;
    }
  }

  // Apply comes first, so that the command goes out with the rate and flags now on the screen. It
  // also sets ConfigModified, which covers the distance that ForceStaticNav may change. The
  // parameter is a plain function pointer, so a lambda passed here cannot capture anything.
  void SendCommand(bool (*command)()) {
    Apply();
    if (!command()) ShowError(L"Unable to send the command!");
  }

  void Apply() {
    ReadFlagBoxes(*this, kPortBoxes, ReceiverPort.GpsPortFlags);
    SetCommandRate(SelectionOr(Combo(kRateList), ReceiverPort.CommandRateIndex));
    StateFlags.Set(ConfigModified);
  }
};

}  // namespace

void RunStaticNavDialog() { RunDialog(kPortrait, StaticNavDialogProc{}); }

}  // namespace wexa
