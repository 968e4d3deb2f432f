// Runs the built program as a user would, on a device and an X server of its own, with a receiver
// that gives a fix each second and a live track of so many fixes walked before, but no map. Prints
// what it costs: the share of one core that it uses while it follows the fixes, and its resident
// memory. With --reference it prints the same of a reference program, alone on its X server.
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/lifecycle.h"
#include "app/services.h"
#include "app/storage/program_data.h"
#include "app/storage/track_files.h"
#include "app/storage/track_journal.h"
#include "core/text/format.h"
#include "demo/demo_device.h"
#include "platform/system/device_folder.h"
#include "platform/system/device_settings.h"
#include "receiver/simulated_receiver.h"
#include "support/child_process.h"
#include "support/http_server.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

constexpr double kLatitude = 45.5;
constexpr double kLongitude = 6.2;
constexpr int kSettleSeconds = 15;  // the splash screen and the first drawing of the track
constexpr double kCpuBudgetPercent = 2;
constexpr double kMemoryBudgetMb = 90;

int Fail(const std::string& what) {
  fmt::print(stderr, "program_load: {}\n", what);
  return EXIT_FAILURE;
}

// The walk so far, one fix a second, and a configuration that reads the receiver on COM1 and keeps
// the largest budget of points. Returns the points that the live track holds.
int Furnish(int fixes) {
  const DeviceSettings defaults;
  const RunObjects objects({0, 0, defaults.screen_width, defaults.screen_height});
  LoadStartupData();
  MapView& view = *MainMapView;
  view.Tracks.LiveBudgetIndex = static_cast<int>(TrackPointBudgets.size()) - 1;
  demo::AddWalkSoFar(view, WalkAround(kLatitude, kLongitude), fixes);
  view.ModeFlags.Clear(ModeDeleteTrackAsk);
  ReceiverPort.PortNumber = 1;
  ReceiverPort.ReadRateIndex = ReceiverPort.CommandRateIndex = *FindBaudRateIndex(38400);
  ReceiverPort.GpsPortFlags.Clear(GpsDeactivated);
  SaveModifiedData(SaveScope::kEverything);
  SaveTrackLayer(kLiveLayer);
  return view.LiveTrack().Count();
}

// Processor time so far, in seconds, to the nanosecond: the sum over the process's threads of the
// time the scheduler ran each. The user and system times of /proc/PID/stat count in whole ticks of
// 10 ms, as coarse as a tenth of what a quiet program uses in two minutes. The threads measured
// here live as long as the process.
double ProcessorSeconds(int process) {
  std::uint64_t nanoseconds = 0;
  const std::filesystem::path tasks = fmt::format("/proc/{}/task", process);
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    std::uint64_t ran = 0;
    if (schedstat >> ran) nanoseconds += ran;
  }
  return static_cast<double>(nanoseconds) / 1e9;
}

// "VmRSS" or "VmHWM", in megabytes.
double MemoryMb(int process, std::string_view name) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(name)) return std::stod(line.substr(name.size() + 1)) / 1024;
  }
  return 0;
}

// An X server of its own, as DISPLAY, for as long as it lives.
class XServer {
 public:
  XServer()
      : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp",
                 "-noreset"}) {
    if (!Eventually([&] { return server_.Output().ends_with('\n'); })) return;
    const std::string display = server_.Output().substr(0, server_.Output().find('\n'));
    setenv("DISPLAY", (":" + display).c_str(), 1);
    started_ = true;
  }
  ~XServer() {
    server_.Signal(SIGTERM);
    server_.Wait();
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Started() const { return started_; }
  std::string Errors() const { return server_.Errors(); }

 private:
  ChildProcess server_;
  bool started_ = false;
};

struct Load {
  double percent = 0;  // of one core
  double resident_mb = 0;
  double peak_resident_mb = 0;
};

// What the process costs over the next `seconds`.
Load Follow(const ChildProcess& run, int seconds) {
  const double used_before = ProcessorSeconds(run.Id());
  const auto started = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double used = ProcessorSeconds(run.Id()) - used_before;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  return {100 * used / elapsed.count(), MemoryMb(run.Id(), "VmRSS"), MemoryMb(run.Id(), "VmHWM")};
}

int Measure(const std::string& program, int fixes, int seconds) {
  const TempDevice device;
  SimulatedReceiver receiver(device.Root() + "/../receiver");
  device.Configure(
      Sprintf("[ports]\nCOM0 = %s/absent\nCOM1 = %s\nCOM2 = %s/absent\n"
              "GPD0 = 127.0.0.1:%d\n",
              device.Root(), receiver.Path(), device.Root(), UnusedPort()));
  if (!PrepareDeviceFolder()) return Fail("cannot prepare the device folder");
  const int track_points = Furnish(fixes);

  const XServer x_server;
  if (!x_server.Started()) return Fail("no X server: " + x_server.Errors());
  ChildProcess run({program}, {.environment = {"QT_QPA_PLATFORM=xcb"}});
  if (!Eventually([&] { return receiver.OpenCount() > 0; }, 60'000)) {
    return Fail("the program did not open the receiver's port: " + run.Errors());
  }
  receiver.StartWalking(WalkAround(kLatitude, kLongitude), 1000);
  std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));

  const std::size_t journal_before = device.Read(TrackJournalFile()).size();
  const Load load = Follow(run, seconds);
  if (!run.IsRunning()) return Fail("the program ended: " + run.Errors());
  if (device.Read(TrackJournalFile()).size() <= journal_before) return Fail("no fix was recorded");

  const bool at_budget = track_points == TrackPointBudgets.back();
  fmt::print("track of {} points{}, {} s at a fix a second\n", track_points,
             at_budget ? " at its budget, thinned at every fix" : "", seconds);
  fmt::print("cpu_percent {:.3f} {}\n", load.percent, kCpuBudgetPercent);
  fmt::print("resident_mb {:.1f} {}\n", load.resident_mb, kMemoryBudgetMb);
  fmt::print("peak_resident_mb {:.1f} {}\n", load.peak_resident_mb, kMemoryBudgetMb);
  std::fflush(stdout);
  receiver.StopWalking();
  run.Signal(SIGTERM);
  if (run.Wait(60'000) != 0) return Fail("the program did not end well: " + run.Errors());
  return load.percent <= kCpuBudgetPercent && load.peak_resident_mb <= kMemoryBudgetMb
             ? EXIT_SUCCESS
             : EXIT_FAILURE;
}

// The reference program, on an X server like the program's and over as long.
int MeasureReference(const std::string& program, int seconds) {
  const XServer x_server;
  if (!x_server.Started()) return Fail("no X server: " + x_server.Errors());
  ChildProcess run({program}, {.environment = {"QT_QPA_PLATFORM=xcb"}});
  std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
  const Load load = Follow(run, seconds);
  if (!run.IsRunning()) return Fail("the reference program ended: " + run.Errors());

  fmt::print("a bare window of the same size that repaints once a second, {} s\n", seconds);
  fmt::print("reference_cpu_percent {:.3f}\n", load.percent);
  fmt::print("reference_peak_resident_mb {:.1f}\n", load.peak_resident_mb);
  std::fflush(stdout);
  run.Signal(SIGTERM);
  run.Wait(60'000);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace wexa

int main(int count, char** arguments) {
  if (count >= 3 && count <= 4 && std::string_view(arguments[1]) == "--reference") {
    return wexa::MeasureReference(arguments[2], count > 3 ? std::atoi(arguments[3]) : 120);
  }
  if (count < 2 || count > 4) {
    std::fputs(
        "usage: program_load PROGRAM [FIXES [SECONDS]]\n"
        "       program_load --reference REFERENCE_PROGRAM [SECONDS]\n",
        stderr);
    return 2;
  }
  const int fixes = count > 2 ? std::atoi(arguments[2]) : 67'500;
  const int seconds = count > 3 ? std::atoi(arguments[3]) : 120;
  return wexa::Measure(arguments[1], fixes, seconds);
}
