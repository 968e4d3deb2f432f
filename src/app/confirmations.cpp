/*
 * Puts two yes-or-no questions to the user and applies the answers to the shared option, view and
 * state flags.
 */
#include "app/confirmations.h"

#include "app/screens/framework/message_boxes.h"
#include "app/services.h"
#include "core/globals/state_flags.h"

namespace wexa {

bool ConfirmInternetUse(OptionFlag accepted) {
  if (!OptionFlags.Has(accepted) &&
      Confirm(L"Warning: This feature requires Internet access. The author can not be held liable "
              L"for the costs of communications.")) {
    OptionFlags.Set(accepted);
  }
  // A refusal is not recorded, so the next call asks again.
  return OptionFlags.Has(accepted);
}

void ConfirmDriftAlarmOff() {
  if (!Confirm(L"Do you wan to deactivate drift alarm")) return;
  MainMapView->ViewState.Clear(ViewDriftAlarm);
  MainMapView->ViewState.Clear(ViewSelection);
  StateFlags.Set(ConfigModified);
  // StaticNav is sent only when DriftStaticNavOff is set; the alarm stays off even if that fails.
  if (MainMapView->Alerts.Drift.AlertFlags.Has(DriftStaticNavOff) &&
      !ReceiverPort.SetStaticNav(SavedStaticNav != 0)) {
    ShowError(L"Unable to update the StaticNav!");
  }
}

}  // namespace wexa
