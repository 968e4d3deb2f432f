/*
 * Starts the program repeatedly on the same device files and checks what a later run keeps of an
 * earlier one, after a clean end, a kill, a full disk or damaged files. Steps inside InEarlierRun
 * that end without Quit leave a killed run, whose track the next start offers to restore from the
 * journal; after Quit it offers to continue the track instead. Launch lets a test meet that
 * question itself. The last test needs one run only and follows the backlight and the display.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "app/power/display.h"
#include "app/settings/folders.h"
#include "core/device/status.h"
#include "core/globals/state_flags.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "platform/system/power.h"
#include "platform/system/utf8.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using StartUpJourney = Journey;

constexpr std::wstring_view kDataFiles[] = {
    L"WexaVelmora.ini", L"WexaVelmora.wgm",  L"WexaVelmora.net", L"WexaVelmora.wgn",
    L"WexaVelmora.wgp", L"WexaVelmora0.trc", L"WexaVelmora3.trc"};

TEST_F(StartUpJourney, ClosingAtTheRestoreQuestionKeepsTheTrack) {
  InEarlierRun([&] {
    UseReceiver();
    Start();
    WalkNorth(4);
  });
  // Quitting at the question counts as a clean end: the next launch asks only whether to continue,
  // and the four points are still there.
  InEarlierRun([&] {
    Launch();
    EXPECT_TRUE(ui->BoxText().starts_with(L"WexaVelmora did not finish properly."));
    Quit();
  });
  Launch();
  EXPECT_EQ(ui->BoxText(), L"Do you want to continue previous track?");
  ui->PressKey(Key::kEscape);
  WaitForMap();
  EXPECT_EQ(TrackPointCount(), 4);
}

// Left alone in a car, the device records even before anyone answers.
TEST_F(StartUpJourney, TheReceiverIsReadWhileTheStartUpQuestionWaits) {
  InEarlierRun([&] {
    UseReceiver();
    Start();
    WalkNorth(4);
  });
  const std::string killed_run = device.Journal();
  const auto record_behind_the_question = [&](std::wstring_view question) {
    Launch();
    EXPECT_TRUE(ui->BoxText().ends_with(question)) << ToUtf8(ui->BoxText());
    for (int i = 1; i <= 3; ++i) SendFix(FixAt(100 + 10 * i), 5);
  };
  // Yes joins the 4 fixes of the killed run and the 3 sent behind the question, which makes 7. No
  // keeps just the 3 new ones.
  for (const auto& [answer, points] : {std::pair{L"Yes", 7}, {L"No", 3}}) {
    // Put back for each answer, so that both start from the same killed run.
    device.Write(JourneyDevice::kJournalPath, killed_run);
    InEarlierRun([&] {
      record_behind_the_question(L"restore the previous track?");
      // 40 bytes a fix, 4 old and 3 new: the journal grows before the question is answered.
      EXPECT_EQ(device.Journal().size(), 7 * 40u);
      ui->Press(answer);
      WaitForMap();
      EXPECT_EQ(TrackPointCount(), points) << ToUtf8(answer);
      Quit();
    });
  }
  // The No run above ended with Quit, so this one is asked about continuing. It ends without Quit,
  // so the launch after it asks about restoring.
  InEarlierRun([&] { record_behind_the_question(L"continue previous track?"); });
  Launch();
  EXPECT_TRUE(ui->BoxText().ends_with(L"restore the previous track?"));
  ui->Press(L"Yes");
  WaitForMap();
  EXPECT_EQ(TrackPointCount(), 6) << "the 3 of the last clean exit, and the 3 of the killed run";
}

// The receiver talks from before the start, through the splash screen and the question: every
// fix that the program read comes behind the killed run's, once and in order. The journal holds
// the killed run's four fixes and three of the splash screen's before it closes.
TEST_F(StartUpJourney, AReceiverTalkingFromTheStartJoinsThePreviousTrackInOrder) {
  InEarlierRun([&] {
    UseReceiver();
    Start();
    WalkNorth(4);
  });
  // The positions run 100, 110, 120 and so on, clear of the killed run's 10 to 40.
  Receiver().StartWalking([](double seconds) { return FixAt(100 + 10 * seconds); }, 100);
  Launch([&] { ui->WaitUntil([&] { return device.Journal().size() >= 7 * 40u; }); });
  EXPECT_TRUE(ui->BoxText().ends_with(L"restore the previous track?"));
  // Three more fixes must arrive while the question stands open.
  ui->WaitUntil([&] { return device.Journal().size() >= 10 * 40u; });
  ui->Press(L"Yes");
  WaitForMap();
  Receiver().StopWalking();
  // In tens of metres north.
  const std::vector<long> steps = ui->Call([] {
    const double start = FixAt(0).latitude;
    const double step = FixAt(10).latitude - start;
    const auto lock = MainMapView->LockTracks();
    std::vector<long> steps;
    for (const TrackPoint& point : MainMapView->LiveTrack()) {
      // Latitudes are kept in half turns, hence the conversion to degrees. Rounding yields whole
      // steps: 40 metres gives 4 and 110 gives 11.
      steps.push_back(std::lround((point.Latitude * kDegreesPerHalfTurn - start) / step));
    }
    return steps;
  });
  // Ends the test here if points are missing, since the next check reads the first four.
  ASSERT_GE(steps.size(), 10u);
  EXPECT_THAT(std::vector(steps.begin(), steps.begin() + 4), testing::ElementsAre(1, 2, 3, 4));
  // Finds the first step not smaller than its successor. 4, 10, 11 passes, as gaps are allowed,
  // while a repeated 10, 10 or a reversed 11, 10 fails.
  EXPECT_TRUE(std::ranges::adjacent_find(steps, std::greater_equal()) == steps.end())
      << testing::PrintToString(steps);
}

TEST_F(StartUpJourney, AFailedArchiveIsReportedBeforeTheProgramEndsAndLosesNothing) {
  InEarlierRun([&] {
    UseReceiver();
    Start();
    WalkNorth(3);
    // Points the archive at a place where opening the file fails.
    ui->Call([] { TraceArchivePath = L"\\Storage Card"; });
    MainMapView->ModeFlags.Set(ModeArchiveTrack);
    ui->PressTitleOk();
    EXPECT_EQ(ui->WaitForBox(), L"Unable to open file!");
    ui->Press(L"OK");
    ui->WaitForExit();
  });
  Start();
  EXPECT_EQ(TrackPointCount(), 3);
}

TEST_F(StartUpJourney, QuittingOnAFullDiskTellsItOnceAndTheJournalKeepsTheTrack) {
  InEarlierRun([&] {
    StartWithFix();
    WalkNorth(3);
    AddPoint(L"Hut", L"Alps", FixAt(50));
    // No file may grow beyond the journal's present size while this lives; the limit is gone
    // before the next run.
    const FileSizeLimit full_disk(device.Journal().size());
    ui->PressTitleOk();
    EXPECT_EQ(ui->WaitForBox(), L"Unable to save: the disk is full!");
    ui->Press(L"OK");
    ui->WaitForExit();
  });
  Start();
  // The fix of StartWithFix and the three steps.
  EXPECT_EQ(TrackPointCount(), 4);
}

TEST_F(StartUpJourney, DamagedFilesDoNotKeepItFromStarting) {
  InEarlierRun([&] {
    StartWithFix();
    WalkNorth(10);
    AddPoint(L"Hut", L"Alps", FixAt(50));
    ui->Call([] { MainMapView->AddToRoute(MainMapView->FirstPointOfGroupNamed(L"Alps")); });
    Quit();
  });
  std::vector<std::string> whole;
  // Kept whole, so that each round damages fresh copies and not those of the round before.
  for (const auto name : kDataFiles) whole.push_back(device.ReadProgramFile(name));

  // A fixed seed gives the same damage each time, so a failure can be repeated.
  std::minstd_rand dice(1);
  for (const int one_byte_in : {1, 10, 50, 1'000'000}) {
    const auto damage = [&](std::string bytes) {
      // An empty input becomes 500 bytes of 0xFF. Others lose less than half: of 100 bytes, 51 to
      // 100 remain.
      bytes.resize(bytes.empty() ? 500 : bytes.size() - dice() % (bytes.size() / 2), '\xFF');
      for (char& byte : bytes) {
        // With 1 each byte is replaced; with 1'000'000 hardly one is, and the shortening is the
        // main damage.
        if (dice() % one_byte_in == 0) byte = static_cast<char>(dice() >> 8);
      }
      return bytes;
    };
    for (std::size_t i = 0; i < whole.size(); ++i) {
      device.WriteProgramFile(kDataFiles[i], damage(whole[i]));
    }
    device.Write(JourneyDevice::kJournalPath, damage(""));
    InEarlierRun([&] {
      const FakeClock::Pause skip_any_retries(clock);
      // Which boxes appear depends on the damage, so Enter is pressed until none is left, and the
      // map must follow.
      Launch();
      while (!ui->BoxText().empty()) ui->PressKey(Key::kEnter);
      WaitForMap();
      Quit();
    });
  }
}

TEST_F(StartUpJourney, TheBacklightIsHeldForTheRunAndALitDisplayIsNoticed) {
  Start();
  EXPECT_TRUE(IsBacklightHeld());
  RequestDisplayOff();
  ui->WaitUntil([] { return StateFlags.Has(DisplayOff); });
  // Lit directly and not through a request to the program, which has to notice it by itself once
  // the clock has moved on.
  ui->Call([] { SetDisplayPower(true, false); });
  clock.Advance(5001);
  WaitForBanner(L".Power On.");
  Quit();
  EXPECT_FALSE(IsBacklightHeld());
}

}  // namespace
}  // namespace wexa
