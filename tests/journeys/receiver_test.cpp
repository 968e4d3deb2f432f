#include <algorithm>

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

  // Where the walker starts.
  void DropAnchor() {
    ui->Call([] {
      MainMapView->Alerts.Drift.Anchor.SetLatLon(FixAt().latitude, FixAt().longitude);
      MainMapView->ViewState.Set(ViewDriftAlarm);
    });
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
  FallSilent();
  ui->WaitUntil([&] { return Receiver().OpenCount() == 2; });
  ui->WaitForIdle();
  WalkNorth(1);

  Receiver().Unplug();
  FallSilent();
  EXPECT_EQ(ui->WaitForBox(), L"Unable to read GPS!");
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
