#include "app/receiver/receiver_watch.h"

#include "app/main_window/banner.h"
#include "app/main_window/messages.h"
#include "app/main_window/redraw.h"
#include "app/receiver/gps_control.h"
#include "app/services.h"
#include "app/settings/folders.h"
#include "core/globals/windows.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

constexpr int kSilenceMs = 10'000;

void ShowAlert(std::wstring_view text) {
  ShowStatusMessage(text);
  RequestRedraw();
}

void RaiseNoFixAlert() {
  const std::wstring sound = NoFixSound();
  if (sound.empty()) return;
  PlayProgramSound(sound);
  ShowAlert(L"Alert no fix!");
}

}  // namespace

void ReceiverWatch::Restart() { LastFixTime = LastSignalTime = Ticks(); }

void ReceiverWatch::Check(const ReceiverNews& news) {
  if (ReceiverPort.GpsPortFlags.Has(GpsDeactivated)) return Restart();
  const std::int64_t now = Ticks();
  if (news.position_valid) LastFixTime = now;
  if (news.sentence_arrived) LastSignalTime = now;
  if (news.data_changed) ReconnectBudget = kReconnectAttempts;

  if (now > LastFixTime + kSilenceMs) {
    LastFixTime = now;
    RaiseNoFixAlert();
  }
  if (now > LastSignalTime + kSilenceMs && ReceiverPort.GpsPortFlags.Has(AutoReconnect)) {
    LastSignalTime = now;
    ShowAlert(L"Alert: No signal!");
    Reconnect();
  }
}

void ReceiverWatch::Reconnect() {
  if (!ReceiverPort.IsOpen()) {
    // The receiver is away, and the user has been told. It may come back at any time.
    ReceiverPort.OpenQuietly();
  } else if (ReconnectBudget > 0) {
    --ReconnectBudget;
    MainWindow.PostMessage(ReopenGpsMessage);
  }
}

}  // namespace wexa
