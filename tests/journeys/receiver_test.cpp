#include <algorithm>
#include <atomic>
#include <thread>

#include "app/main_window/banner.h"
#include "app/power/display.h"
#include "app/receiver/gps_control.h"
#include "app/services.h"
#include "core/globals/state_flags.h"
#include "journeys/fixture/journey.h"
#include "platform/system/utf8.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr int kSilenceMs = 10'001;

class ReceiverJourney : public Journey {
 protected:
  void StartReconnecting() {
    device.AddConfig("Serial6|1|6|0|4096|");
    Start();
  }

  void FallSilent() {
    ui->Call(ClearBanner);
    clock.Advance(kSilenceMs);
    WaitForBanner(L"Alert: No signal!");
  }

  // The receiver goes, a silence passes, and the program says that it cannot read it.
  void UnplugUntilTheBox() {
    Receiver().Unplug();
    FallSilent();
    EXPECT_EQ(ui->WaitForBox(), L"Unable to read GPS!");
  }

  // Where the walker starts.
  void DropAnchor() {
    ui->Call([] {
      MainMapView->Alerts.Drift.Anchor.SetLatLon(FixAt().latitude, FixAt().longitude);
      MainMapView->ViewState.Set(ViewDriftAlarm);
    });
  }

  // The points of the live track that a break follows.
  std::vector<int> Breaks() {
    const auto lock = MainMapView->LockTracks();
    std::vector<int> breaks;
    int index = 0;
    for (const TrackPoint& point : MainMapView->Tracks.Layers[kLiveLayer]) {
      if (point.Flags.Has(TrackGapAfter)) breaks.push_back(index);
      ++index;
    }
    return breaks;
  }

  auto DriftBeeps() const { return std::ranges::count(Sounds(), L"Alarme.wav"); }

  // Only the program's own timers run the watch.
  void WaitForTwoMoreDriftBeeps() {
    ui->WaitUntil([&, before = DriftBeeps()] {
      clock.Advance(300);
      return DriftBeeps() >= before + 2;
    });
  }
};

TEST_F(ReceiverJourney, AMissingReceiverIsReportedAndTheProgramGoesOn) {
  UseReceiver();
  Receiver().Unplug();
  const FakeClock::Pause skip_the_retries(clock);
  Launch();
  EXPECT_EQ(ui->WaitForBox(), L"Unable to read GPS!");
  ui->Press(L"OK");
  WaitForMap();
  OpenMainMenu();
}

TEST_F(ReceiverJourney, AReceiverThatComesBackIsReopenedSoonerOrLater) {
  StartReconnecting();
  const FakeClock::Pause pause(clock);
  WalkNorth(2);
  Receiver().Unplug();
  Receiver().PlugIn();
  // The next read finds the line broken, and the new one is opened at once.
  clock.Advance(1000);
  ui->WaitUntil([&] { return Receiver().OpenCount() == 2; });
  // A port that is open but silent is opened anew, and the silence is timed from there.
  FallSilent();
  ui->WaitUntil([&] { return Receiver().OpenCount() == 3; });
  ui->WaitForIdle();
  WalkNorth(1);

  UnplugUntilTheBox();
  ui->Press(L"OK");
  for (int i = 0; i < 4; ++i) FallSilent();
  EXPECT_TRUE(IsOnMap());
  // A look at the settings does not end the wait.
  OpenFromMainMenu({L"Advanced Setup", L"GPS", L"Cancel", L"Back", L"Back"});
  Receiver().PlugIn();
  FallSilent();
  ui->WaitUntil([] { return ReceiverPort.IsOpen(); });
  WalkNorth(1);
  EXPECT_EQ(TrackPointCount(), 4);
}

TEST_F(ReceiverJourney, AnOutageOfMoreThanAMinuteIsABreakInTheTrack) {
  StartReconnecting();
  const FakeClock::Pause pause(clock);
  WalkNorth(2);
  UnplugUntilTheBox();
  ui->Press(L"OK");
  for (int i = 0; i < 6; ++i) FallSilent();
  Receiver().PlugIn();
  FallSilent();
  ui->WaitUntil([&] { return Receiver().OpenCount() == 2; });
  // Close to where the walker stood: only the silence tells the outage.
  WalkNorth(1);
  EXPECT_EQ(TrackPointCount(), 3);
  EXPECT_THAT(Breaks(), testing::ElementsAre(1));
}

TEST_F(ReceiverJourney, RecordingIsBackWithinTwoSecondsOfThePlug) {
  StartReconnecting();
  const FakeClock::Pause pause(clock);
  WalkNorth(1);
  UnplugUntilTheBox();
  Receiver().PlugIn();
  clock.Advance(1000);
  ui->WaitUntil([&] { return Receiver().OpenCount() == 2; });
  SendFix(FixAt(20));
  EXPECT_EQ(TrackPointCount(), 2);
}

TEST_F(ReceiverJourney, TheBoxOfAnUnpluggedReceiverComesOnceAndGoesWhenItReadsAgain) {
  StartReconnecting();
  const FakeClock::Pause pause(clock);
  WalkNorth(1);
  for (int unplugging = 1; unplugging <= 2; ++unplugging) {
    Receiver().Unplug();
    for (int i = 0; i < 3; ++i) FallSilent();
    EXPECT_EQ(ui->WaitForBox(), L"Unable to read GPS!");
    EXPECT_EQ(ui->Depth(), 1) << "unplugging " << unplugging;
    Receiver().PlugIn();
    FallSilent();
    ui->WaitUntil([&] { return Receiver().OpenCount() == 1 + unplugging; });
    WalkNorth(1);
    EXPECT_TRUE(ui->WaitUntil([&] { return ui->Depth() == 0; })) << "unplugging " << unplugging;
  }
  EXPECT_EQ(TrackPointCount(), 3);
  OpenMainMenu();
}

// At 10 Hz a receiver says far more than 4800 baud could carry, over a line for which the rate
// means nothing.
TEST_F(ReceiverJourney, ATenHertzReceiverIsFollowedAtTheDefaultRate) {
  device.AddConfig("Serial6|1|0|0|0|");
  Start();
  std::atomic<int> epochs_sent = 0;
  Receiver().StartWalking(
      [&](double seconds) {
        ++epochs_sent;
        return FixAt(seconds);
      },
      100);
  const auto epochs_behind = [&] {
    const double metre = FixAt(1).latitude - FixAt(0).latitude;
    const double shown = (MainMapView->Live.Values().Latitude - FixAt(0).latitude) / metre;
    return epochs_sent - 1 - std::lround(shown);
  };
  std::vector<long> lags;
  for (int second = 0; second < 4; ++second) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    lags.push_back(epochs_behind());
  }
  Receiver().StopWalking();
  EXPECT_THAT(lags, testing::Each(testing::Le(10)));
  const auto journalled = [&] {
    return static_cast<int>(device.Journal().size() / kGpsFixRecordSize);
  };
  EXPECT_TRUE(Eventually([&] { return journalled() == epochs_sent; }))
      << journalled() << " of " << epochs_sent << " fixes journalled";
}

TEST_F(ReceiverJourney, ASilentReceiverIsReopenedThreeTimes) {
  StartReconnecting();
  const FakeClock::Pause pause(clock);
  for (const int openings : {2, 3, 4, 4, 4}) {
    FallSilent();
    ui->WaitUntil([&] { return Receiver().OpenCount() >= openings; });
    ui->WaitForIdle();
  }
  EXPECT_EQ(Receiver().OpenCount(), 4);
}

TEST_F(ReceiverJourney, RecordingGoesOnBehindTheRateQuestionWhichComesOnce) {
  device.AddConfig("Serial6|1|6|1|1|");
  Start();
  const std::string greeting = SealSentence("PSRFTXT,Baud rate:38400");
  Receiver().SendRaw(greeting);
  EXPECT_EQ(ui->WaitForBox(), L"The GPS configuration seems to be wrong. Do you want to fix it?");
  WalkNorth(2);
  EXPECT_EQ(TrackPointCount(), 2);
  ui->Press(L"Yes");
  Receiver().SendRaw(SealSentence("PSRFTXT,Baud rate:9600"));
  WalkNorth(1);
  EXPECT_TRUE(IsOnMap());

  Quit();
  EXPECT_THAT(device.Config(), StartsWith("Serial6|1|6|4|33|\n"));
  EXPECT_THAT(device.ReadProgramFile(L"seriallog.txt"),
              StartsWith("$SERIALCONFIG,1,6,1*\n" + greeting + "$GPVTG"));
}

TEST_F(ReceiverJourney, AFullDiskIsToldOnceAndRecordingGoesOn) {
  StartWithFix();
  WalkNorth(2);
  const auto on_full_disk = [&](const std::function<void()>& steps) {
    const FileSizeLimit full_disk(device.Journal().size());
    steps();
  };
  on_full_disk([&] {
    WalkNorth(3);
    EXPECT_THAT(ui->WaitForBox(), StartsWith(L"The disk is full: the track is no longer safe"));
  });
  Inspect("disk_full_notice");
  on_full_disk([&] {
    ui->Press(L"OK");
    WalkNorth(3);
    EXPECT_TRUE(IsOnMap());
  });
  WalkNorth(1);
  EXPECT_EQ(TrackPointCount(), 10);
  EXPECT_EQ(device.Journal(), "") << "the track is saved with what the journal missed";

  // Left unanswered, the notice goes once the track is safe again.
  WalkNorth(1);
  on_full_disk([&] {
    WalkNorth(1);
    EXPECT_THAT(ui->WaitForBox(), StartsWith(L"The disk is full: the track is no longer safe"));
  });
  WalkNorth(1);
  EXPECT_TRUE(ui->WaitUntil([&] { return IsOnMap(); }));
  Quit();
}

TEST_F(ReceiverJourney, AlertsSoundBehindADialogAndWithTheDisplayOff) {
  device.AddConfig("Global3|44|0|5|Son 2|");
  StartWithFix();
  ui->Call([] {
    Point rock(L"Rock", L"", FixAt(1000).latitude, FixAt(1000).longitude);
    rock.SetAlertName(L"Alert 400m");
    MainMapView->MergePoint(rock, MergeMode::kAlwaysAdd);
  });
  OpenMainMenu();
  clock.Advance(5000);
  Receiver().SendFix(FixAt(700));
  WaitForSound(L"Son 1.wav");
  ui->Press(L"Back");
  EXPECT_THAT(ToUtf8(Banner()), HasSubstr("Rock"));

  RequestDisplayOff();
  ui->WaitUntil([] { return StateFlags.Has(DisplayOff); });
  DropAnchor();
  WaitForTwoMoreDriftBeeps();
  WaitForSound(L"Son 2.wav");
  EXPECT_TRUE(StateFlags.Has(DisplayOff));
}

// The clock stands still, so that no timer runs: the fix alone has the view judge it, behind the
// menu and with the display off.
TEST_F(ReceiverJourney, AFixBehindADialogOrWithTheDisplayOffIsJudgedAtOnce) {
  StartWithFix();
  ui->Call([] {
    for (const double metres : {1000, 2000}) {
      Point rock(L"Rock", L"", FixAt(metres).latitude, FixAt(metres).longitude);
      rock.SetAlertName(L"Alert 400m");
      MainMapView->MergePoint(rock, MergeMode::kAlwaysAdd);
    }
  });
  SendFix(FixAt(10));  // which lists the rocks among the points near enough to watch
  OpenMainMenu();
  {
    const FakeClock::Pause no_timers(clock);
    Receiver().SendFix(FixAt(700));
    WaitForSound(L"Son 1.wav");
  }
  ui->Press(L"Back");

  RequestDisplayOff();
  ui->WaitUntil([] { return StateFlags.Has(DisplayOff); });
  const FakeClock::Pause no_timers(clock);
  Receiver().SendFix(FixAt(1700));
  WaitForSound(L"Son 1.wav", 2);
}

// The port is read at the host's pace however long the device's clock stands still, as it does
// in a journey, and a receiver's first second, which waits for a read that brings nothing, is
// taken too.
TEST_F(ReceiverJourney, IsReadWhileTheDeviceClockStandsStill) {
  UseReceiver();
  Start();
  const FakeClock::Pause pause(clock);
  // Long enough for the thread to end the read that it was in and rest.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  Receiver().SendFix(FixAt(10));
  ui->WaitUntil([] { return MainMapView->Live.Values().IsCurrent; });
}

TEST_F(ReceiverJourney, TheAnchorWatchSoundsHoweverTheFixesCease) {
  StartWithFix();
  DropAnchor();
  const std::function<void()> failures[] = {
      [] { /* silent on an open port */ },
      [&] { Receiver().SendFix({.valid = false}); },
      [&] { ui->Call(StopGpsThread); },
  };
  for (const auto& fail : failures) {
    {
      const FakeClock::Pause pause(clock);
      SendFix(FixAt());
      const auto before = DriftBeeps();
      for (int i = 0; i < 4; ++i) SendFix(FixAt(i), 5);
      EXPECT_EQ(DriftBeeps(), before);
    }
    fail();
    WaitForTwoMoreDriftBeeps();
  }
}

TEST_F(ReceiverJourney, TheAnchorWatchSoundsBehindTheBoxOfAnUnpluggedReceiver) {
  StartReconnecting();
  SendFix(FixAt());
  DropAnchor();
  Receiver().Unplug();
  clock.Advance(kSilenceMs);
  EXPECT_EQ(ui->WaitForBox(), L"Unable to read GPS!");
  WaitForTwoMoreDriftBeeps();
  ui->Press(L"OK");
}

}  // namespace
}  // namespace wexa
