/*
 * Checks the services that belong to the whole process or machine: the clock and the waits built
 * on it, the settings file, battery and memory readings, the single-instance lock and termination
 * signals. Waits run on a second thread through std::async while the test moves the clock, shifts
 * the deadline or raises the wait. A wait gives true when it was raised and false when its
 * deadline passed. Battery readings come from a made-up folder tree, so the machine's own hardware
 * plays no part in them.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <future>

#include "platform/system/device_settings.h"
#include "platform/system/device_status.h"
#include "platform/system/process.h"
#include "platform/system/waiting.h"
#include "support/eventually.h"
#include "support/fake_clock.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Under this zone rule 23:00 UTC on 31 July is 01:00 on 1 August, so month, day and hour all have
// to carry over. The offset is what is added to local time to get UTC, hence -120 for a zone two
// hours ahead.
TEST(ClockTest, SettingTheDeviceClockLeavesTheHostsAlone) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const std::time_t host_before = std::time(nullptr);
  const std::int64_t ticks_before = Ticks();

  ASSERT_TRUE(SetUtcTime({2010, 7, 31, 23, 0}));
  // 31 April does not exist and hour 24 is out of range; both are refused, and the local time read
  // below is still that of the first call.
  EXPECT_FALSE(SetUtcTime({2010, 4, 31}));
  EXPECT_FALSE(SetUtcTime({2010, 4, 30, 24}));

  const CalendarTime local = LocalTime();
  EXPECT_EQ(std::tie(local.month, local.day, local.hour), std::tuple(8, 1, 1));
  EXPECT_EQ(ZoneOffsetMinutes(), -120);
  // Neither the host's time nor the tick count may follow the jump to 2010; a minute of slack
  // covers a slow run.
  EXPECT_LT(std::abs(std::time(nullptr) - host_before), 60);
  EXPECT_LT(std::abs(Ticks() - ticks_before), 60'000);
  ReplaceClock(nullptr);
}

TEST(ClockTest, AWaitEndsWhenItIsRaisedOrAReplacedClockPassesItsDeadline) {
  FakeClock clock;
  Wakeup wakeup;
  // An hour on the fake clock, so the test only ends soon if the waits follow the replaced clock.
  const std::int64_t deadline = Ticks() + 3'600'000;
  const auto wait = [&] { return wakeup.WaitUntil(deadline); };

  auto raised = std::async(std::launch::async, wait);
  // One millisecond short of the deadline, so it is the raise that ends this wait. The deadline is
  // absolute, and it does not matter whether the thread is already waiting.
  clock.Advance(3'599'999);
  wakeup.Raise();
  EXPECT_TRUE(raised.get());

  auto timed_out = std::async(std::launch::async, wait);
  // The last millisecond brings the clock exactly to the deadline, which counts as passed. A false
  // here also shows that the first wait used up the raise.
  clock.Advance(1);
  EXPECT_FALSE(timed_out.get());
}

// On the host's clock: a deadline moved while the wait runs holds as it stands, sooner or later.
TEST(ClockTest, AMovableWaitEndsAtItsDeadlineAsItStandsOrWhenItIsRaised) {
  MovableWait wait;
  const auto waiting = [&] { return std::async(std::launch::async, [&] { return wait.Wait(); }); };
  constexpr std::int64_t kHour = 3'600'000;

  std::int64_t deadline = Ticks() + kHour;
  wait.MoveDeadline(deadline);
  // Starts with an hour to go; the deadline is then pulled in to 30 ms, and a wait that kept its
  // first deadline would hang the test.
  auto sooner = waiting();
  deadline = Ticks() + 30;
  wait.MoveDeadline(deadline);
  EXPECT_FALSE(sooner.get());
  EXPECT_GE(Ticks(), deadline);

  deadline = Ticks() + 20;
  wait.MoveDeadline(deadline);
  auto later = waiting();
  // Five steps of 20 ms move the deadline from 20 to 120 ms after the start, and the wait must not
  // end at any of the earlier ones.
  for (int step = 0; step < 5; ++step) {
    deadline += 20;
    wait.MoveDeadline(deadline);
  }
  EXPECT_FALSE(later.get());
  EXPECT_GE(Ticks(), deadline) << "not at a deadline that was put off";

  // Without a deadline nothing but the raise can end the wait.
  wait.MoveDeadline(kNoDeadline);
  auto raised = waiting();
  wait.Raise();
  EXPECT_TRUE(raised.get());
  wait.MoveDeadline(Ticks() + kHour);
  wait.Raise();
  EXPECT_TRUE(wait.Wait()) << "a raise is kept until it is taken";
  // Already due, so the wait returns at once; false shows that the raise before it was taken just
  // once.
  wait.MoveDeadline(Ticks());
  EXPECT_FALSE(wait.Wait());
}

// Parsing the default text must give what a default-constructed struct holds, so a default changed
// in one place only shows up here.
TEST(DeviceSettingsTest, TheFileOfAFirstStartHoldsTheDefaults) {
  std::vector<std::string> complaints;
  const DeviceSettings settings = ParseDeviceSettings(DefaultDeviceIni(), complaints);
  const DeviceSettings defaults;
  EXPECT_THAT(complaints, testing::IsEmpty());
  EXPECT_EQ(settings.screen_width, defaults.screen_width);
  EXPECT_EQ(settings.scale, 0);
  EXPECT_EQ(settings.com_ports, defaults.com_ports);
  EXPECT_EQ(settings.gpd_ports, defaults.gpd_ports);
  EXPECT_EQ(settings.tile_hosts, defaults.tile_hosts);
  EXPECT_EQ(settings.template_update_host, L"");
}

TEST(DeviceSettingsTest, BadLinesAreNamedAndKeepTheirDefaults) {
  std::vector<std::string> complaints;
  const DeviceSettings settings = ParseDeviceSettings(
      "[Device]\r\ntype = Smartphone ; keys\r\nscreen = 220x176\nscreen = 100x100\n"
      "[ports]\nCOM10 = /dev/x\ncom9=/dev/ttyS0\nCOM0 =\nnonsense\n"
      "[services]\ntile_host_11 = a.example:81\ngeocoder_app_id = x;y\n"
      "[device]\nscale = 1.5\nscale = 0\nscale = 2x\nscale = 40\n",
      complaints);

  EXPECT_THAT(complaints,
              ElementsAre(StartsWith("line 4 "), StartsWith("line 6 "), StartsWith("line 9 "),
                          StartsWith("line 15 "), StartsWith("line 16 "), StartsWith("line 17 ")));
  EXPECT_EQ(settings.scale, 1.5);
  EXPECT_EQ(settings.type, DeviceType::kSmartphone);
  EXPECT_EQ(std::pair(settings.screen_width, settings.screen_height), std::pair(220, 176));
  // An empty port is valid and draws no complaint.
  EXPECT_EQ(settings.com_ports[0], "");
  EXPECT_EQ(settings.com_ports[9], "/dev/ttyS0");
  EXPECT_EQ(settings.tile_hosts[11], L"a.example:81");
  EXPECT_EQ(settings.geocoder_app_id, L"x;y");
}

TEST(DeviceStatusTest, TheBatteryIsTheMachinesOwn) {
  const TempDevice device;
  const auto read = [&] { return ReadBatteryState(device.HostPath(L"\\sys")); };
  // A battery whose scope is Device belongs to a peripheral. Its 5 percent must not be taken for
  // the machine's, which then counts as running on external power.
  device.Write(L"\\sys\\mouse\\type", "Battery\n");
  device.Write(L"\\sys\\mouse\\scope", "Device\n");
  device.Write(L"\\sys\\mouse\\capacity", "5\n");
  EXPECT_EQ(read().percent, std::nullopt);
  EXPECT_TRUE(read().on_external_power);

  device.Write(L"\\sys\\BAT0\\type", "Battery\n");
  device.Write(L"\\sys\\BAT0\\capacity", "80\n");
  device.Write(L"\\sys\\BAT0\\status", "Discharging\n");
  device.Write(L"\\sys\\AC\\online", "0\n");
  EXPECT_EQ(read().percent, 80);
  EXPECT_FALSE(read().on_external_power);

  // The battery's status still says Discharging; the charger being online outweighs it.
  device.Write(L"\\sys\\AC\\online", "1\n");
  EXPECT_TRUE(read().on_external_power);
}

TEST(DeviceStatusTest, MemoryIsCountedInBytes) {
  const MemoryState memory = ReadMemoryState();
  // Pages times bytes per page; a figure left in kilobytes would be 1024 times too small.
  EXPECT_EQ(memory.total, static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * getpagesize());
  EXPECT_GT(memory.available, 0U);
  EXPECT_LT(memory.available, memory.total);
}

TEST(ProcessTest, ASecondInstanceIsRefusedAndWakesTheFirst) {
  const TempDevice device;
  std::atomic<bool> woken = false;
  {
    const InstanceLock first([&] { woken = true; });
    EXPECT_TRUE(first.IsHeld());
    // This attempt is refused and at the same time triggers the first lock's callback. The
    // callback may come a little later, hence the atomic flag and the patient check.
    EXPECT_FALSE(InstanceLock(nullptr).IsHeld());
    EXPECT_TRUE(Eventually([&] { return woken.load(); }));
  }
  // The first lock was released at the end of the block, so the next one succeeds.
  EXPECT_TRUE(InstanceLock(nullptr).IsHeld());
}

TEST(ProcessTest, TerminationSignalsBecomeRequests) {
  Wakeup requested;
  // Has to exist before the first raise(), as the default action of these signals ends the
  // process. Each wait takes its request, so the next signal must bring one of its own.
  const TerminationWatcher watcher([&] { requested.Raise(); });
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    raise(signal);
    EXPECT_TRUE(requested.WaitFor(kPatienceMs));
  }
}

}  // namespace
}  // namespace wexa
