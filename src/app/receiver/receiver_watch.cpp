/*
 * Times two separate waits, one since the last valid position and one since the last sentence, and
 * raises an alert when either exceeds ten seconds. Check compares the tick of the read with the
 * stored ticks. A lost signal also leads to Reconnect, which reopens a port that has gone, or
 * posts a message to the main window when the port is still connected.
 */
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
// Costs nothing to speak of, and a receiver plugged in again is back at once.
constexpr int kReopenPeriodMs = 1000;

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

void ReceiverWatch::Check(const ReceiverNews& news, std::int64_t read_at) {
  if (ReceiverPort.GpsPortFlags.Has(GpsDeactivated)) return Restart();
  const std::int64_t now = read_at;
  if (news.position_valid) LastFixTime = now;
  if (news.sentence_arrived) {
    LastSignalTime = now;
    TellReceiverReadsAgain();
  }
  // New data restores all three attempts, so the budget limits only reopenings that bring nothing.
  if (news.data_changed) ReconnectBudget = kReconnectAttempts;

  if (now > LastFixTime + kSilenceMs) {
    // Moving the mark spaces the alerts out: after a fix at tick 5000 the first comes past 15000,
    // and the next a full wait later instead of in the next cycle.
    LastFixTime = now;
    RaiseNoFixAlert();
  }
  if (!ReceiverPort.GpsPortFlags.Has(AutoReconnect)) return;
  if (now > LastSignalTime + kSilenceMs) {
    LastSignalTime = now;
    ShowAlert(L"Alert: No signal!");
    Reconnect(now);
  } else if (now >= LastReopenTime + kReopenPeriodMs && !ReceiverPort.IsConnected()) {
    ReopenQuietly(now);
  }
}

bool ReceiverWatch::ReopenQuietly(std::int64_t now) {
  LastReopenTime = now;
  return ReceiverPort.OpenQuietly();
}

void ReceiverWatch::Reconnect(std::int64_t now) {
  if (!ReceiverPort.IsConnected()) {
    // The receiver is away, unplugged or its gpsd gone, and it may come back at any time.
    if (!ReopenQuietly(now)) TellReceiverUnreadable();
  } else if (ReconnectBudget > 0) {
    --ReconnectBudget;
    MainWindow.PostMessage(ReopenGpsMessage);
  }
}

}  // namespace wexa
