#include "app/receiver/gps_control.h"

#include <chrono>
#include <mutex>

#include "app/receiver/fix_intake.h"
#include "app/receiver/receiver_watch.h"
#include "app/receiver/serial_log.h"
#include "app/screens/framework/message_boxes.h"
#include "app/services.h"
#include "app/worker_thread.h"
#include "core/drawing/busy_banner.h"
#include "core/globals/state_flags.h"
#include "platform/system/clock.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

// A cycle ends by the device's clock, or by the host's where that one stands still, so that no
// clock stops the reading, and a second that waits for a read that brings nothing is taken.
constexpr int kCycleMs = 110;
// With no second waiting for its end, only the watch wants the thread: once a second.
constexpr int kQuietReadMs = 1000;
constexpr int kRetryPauseMs = 500;
constexpr std::wstring_view kUnableToReadGps = L"Unable to read GPS!";

ReceiverWatch watch;
StandingBox unreadable_receiver({.text = std::wstring(kUnableToReadGps),
                                 .caption = L"Error!",
                                 .icon = BoxIcon::kWarning});
WorkerThread<StateFlag> GpsThreadHandle(StateFlags, GpsThreadRunning, GpsThreadStop);

std::mutex no_fix_sound_mutex;
std::wstring no_fix_sound;

void GpsThreadProc() {
  while (!GpsThreadHandle.IsStopping()) {
    const std::int64_t cycle_start = Ticks();
    const auto cycle_end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCycleMs);
    const std::string_view chunk =
        ReceiverPort.ReadChunk(ReceiverParser.IsEpochOpen() ? kPauseMs : kQuietReadMs);
    const std::int64_t read_at = Ticks();
    if (chunk.empty()) {
      ProcessReceiverPause();
      watch.Check({}, read_at);
    } else {
      watch.Check(ProcessGpsInput(chunk), read_at);
    }
    GpsThreadHandle.RestUntil(cycle_start + kCycleMs, cycle_end);
  }
}

void StartThread() {
  watch.Restart();
  GpsThreadHandle.Start(GpsThreadProc);
}

// For when no thread is left to do it: the last fix would go on passing for a current one.
void ReportPortClosed() { ProcessGpsInput(kPortClosedMarker); }

bool OpenPortAnew(GpsRetry retry) {
  // With Bluetooth a single attempt already takes many seconds.
  const bool once =
      retry == GpsRetry::kOneAttempt || ReceiverPort.GpsPortFlags.Has(ActivateBluetooth);
  StopGpsThread();
  RestartSerialLog();
  for (int attempts_left = once ? 1 : 3; !ReceiverPort.OpenGps();) {
    StopGpsThread();
    if (--attempts_left == 0) return false;
    SleepFor(kRetryPauseMs);
  }
  return true;
}

}  // namespace

bool StartGps(GpsRetry retry) {
  if (!OpenPortAnew(retry)) {
    ReportPortClosed();
    ShowError(kUnableToReadGps);
    return false;
  }
  StartThread();
  return true;
}

void StopGpsThread() {
  const BusyBanner banner(L"Closing COM...");
  const WaitCursor cursor;
  GpsThreadHandle.Stop([] { ReceiverPort.InterruptRead(); });
  ReceiverPort.Close();
  ReceiverPort.ResetBuffers();
}

bool SyncGpsThread() {
  if (!ReceiverPort.GpsPortFlags.Has(GpsDeactivated)) {
    return GpsThreadHandle.IsRunning() || StartGps();
  }
  if (GpsThreadHandle.IsRunning()) StopGpsThread();
  ReportPortClosed();
  return true;
}

void ReopenGps() {
  // A screen may have taken the port over since the request was posted.
  if (!GpsThreadHandle.IsRunning()) return;
  const bool opened = OpenPortAnew(GpsRetry::kOneAttempt);
  StartThread();
  if (!opened) TellReceiverUnreadable();
}

void TellReceiverUnreadable() { unreadable_receiver.Raise(); }

void TellReceiverReadsAgain() { unreadable_receiver.Lower(); }

std::wstring NoFixSound() {
  const std::lock_guard lock(no_fix_sound_mutex);
  return no_fix_sound;
}

void SetNoFixSound(std::wstring name) {
  const std::lock_guard lock(no_fix_sound_mutex);
  no_fix_sound = std::move(name);
}

}  // namespace wexa
