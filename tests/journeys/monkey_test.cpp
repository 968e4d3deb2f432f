/*
 * Random input is played against the whole program on several device models; a run passes if the
 * program is still running after each event and then ends leaving its settings behind. The fixture
 * advances a fake clock, sends receiver fixes and mixes in rarer troubles, and the monkey acts
 * once after each such step. The fixture's dice are seeded per monkey, so a draw added or moved
 * there changes what follows in the run. A second thread keeps the clock moving while the program
 * waits.
 */
#include "support/monkey.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/power/display.h"
#include "app/receiver/gps_control.h"
#include "app/services.h"
#include "app/settings/key_action_table.h"
#include "app/soft_timers.h"
#include "app/storage/route_file.h"
#include "app/storage/track_files.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "demo/lake_walk.h"
#include "journeys/fixture/lake_journey.h"

// $WEXA_MONKEY_EVENTS sets the number of events of all the monkeys together, 50,000 in the asan
// preset, and $WEXA_MONKEY_SEED their first seed:  WEXA_MONKEY_SEED=9 ctest --preset asan -R Monkey
namespace wexa {
namespace {

// Shared out by integer division: 3200 events over eight monkeys are 400 for one, and 50,000 are
// 6250.
constexpr int kUsualEvents = 3200;
constexpr int kMillisecondsPerEvent = 250;
// Four events of 250 ms make a second on the fake clock, so the receiver normally reports once a
// simulated second.
constexpr int kEventsPerFix = 4;
constexpr int kEventsPerTidyUp = 150;

constexpr DeviceModel kModels[] = {kPocketPc,   kLandscapePocketPc, kSmartphone,
                                   kPocketPc,   kLargePocketPc,     kLandscapePocketPc,
                                   kSmartphone, kSmallSmartphone};

constexpr int kMonkeys = std::size(kModels);

constexpr SimulatedFix kOddFixes[] = {
    {.valid = false},
    {0, 0},
    {89.9999, 179.9999, 9000, 900, 359.9},
    {-90, -180, -400, 0, 0},
    {-33.9, 151.2, 99'999, 9999, 180},
};

constexpr wchar_t kTrackFile[] = L"\\ride.wgt";
constexpr wchar_t kRouteFile[] = L"\\ride.wgn";
constexpr wchar_t kNoteFile[] = L"\\note.txt";

// The third GPX track point has neither height nor time, and some coordinates lie at or near the
// limits, so imports meet gaps and extremes too.
constexpr std::pair<std::wstring_view, std::string_view> kImportableFiles[] = {
    {L"\\ride.gpx",
     R"(<gpx><wpt lat="45.51" lon="6.21"><name>Inn</name><desc>Open late</desc></wpt><trk><trkseg>)"
     R"(<trkpt lat="45.5" lon="6.2"><ele>700</ele><time>2010-06-14T09:00:00Z</time></trkpt>)"
     R"(<trkpt lat="45.51" lon="6.2"><ele>750</ele><time>2010-06-14T09:10:00Z</time></trkpt>)"
     R"(<trkpt lat="45.51" lon="6.22"></trkpt></trkseg></trk></gpx>)"},
    {L"\\ride.kml",
     "<kml><Folder><name>Ride</name><Placemark><name>Ford</name><Point><coordinates>6.19,45.49,0"
     "</coordinates></Point></Placemark><Placemark><LineString><coordinates>6.2,45.5,600 "
     "6.21,45.5,610 -179.9,-89,0</coordinates></LineString></Placemark></Folder></kml>"},
    {L"\\ride.csv", "Mill,Ruin,6.205,45.505,,,\nJetty,,6.2,45.5,,,\n"},
    {L"\\ride.asc", "6.195,45.495,\"Bridge\"\n180,90,\"Pole\"\n"},
    {kNoteFile, "Bring a rope.\n"},
};

// Beside plausible entries stand values that strain a parser: 65536 is one more than 16 bits hold,
// 2147483647 is the largest 32-bit int, and 400 nines exceed the range of a double.
std::vector<std::wstring> Texts() {
  return {L"",
          L" ",
          L"0",
          L"1",
          L"2",
          L"7",
          L"30",
          L"500",
          L"45.5",
          L"6.21",
          L"0.0000001",
          L"90",
          L"180",
          L"-1",
          L"-90",
          L"-99999999999",
          L"65536",
          L"2147483647",
          L"99999999999999999999",
          L"1e308",
          L"nan",
          L"inf",
          L"1,5",
          L"45\u00B0 30' 10\" N",
          L"31T 280000 5046000",
          L"Jetty",
          L"Lake walk",
          L"Velmora",
          L"ride",
          L"\\ride.gpx",
          L"..\\..\\..\\up",
          L"/",
          L"a|b|",
          L"%s%n%d",
          L"<&\">",
          L"*ZM1*/*GMX*",
          L"http://tiles.invalid/*GMX*/*GMY*.png",
          L"\u00E9t\u00E9 \u6771\u4EAC \U0001F9ED",
          std::wstring(400, L'9'),
          std::wstring(3000, L'W')};
}

// An unset variable gives the usual value; one that is set but does not start with a number makes
// std::stoi throw.
int Setting(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : usual;
}

class MonkeyJourney : public LakeJourney, public testing::WithParamInterface<int> {
 protected:
  MonkeyJourney() { device.model = kModels[GetParam()]; }

  // What happens meanwhile: time goes by, the receiver reports, and now and then worse.
  void LetTheWorldTurn(int event) {
    clock.Advance(dice.OneIn(300) ? 600'000 : kMillisecondsPerEvent);
    if (event % kEventsPerFix == 0) {
      Receiver().SendEpoch(dice.OneIn(150) ? dice.Among(kOddFixes) : walk_(event));
    }
    if (Receiver().IsPluggedIn() && dice.OneIn(1000)) Receiver().Unplug();
    if (dice.OneIn(400)) {
      std::puts("the screen turns");
      ui->ResizeScreen({ScreenSize().height, ScreenSize().width});
    }
    if (StateFlags.Has(DisplayOff) && dice.OneIn(5)) ui->Call(SwitchDisplayOn);
    // A tidy-up that falls due inside a dialog waits for the map: due at event 150 but back on the
    // map at 163, it runs then, and the next is due at 313.
    if (event >= next_tidy_up_ && IsOnMap()) {
      next_tidy_up_ = event + kEventsPerTidyUp;
      TidyUp();
    }
  }

  // The default seed gives the monkeys 1 to 8; models that occur twice in the table therefore
  // still get different runs.
  Dice dice{static_cast<unsigned>(Setting("WEXA_MONKEY_SEED", 1) + GetParam())};

 private:
  // Undoes what would make the rest of the run dull, and deals the keys new actions.
  void TidyUp() {
    std::puts("tidy up");
    if (!Receiver().IsPluggedIn()) Receiver().PlugIn();
    ui->Call([&] {
      MainMapView->ViewState.Clear(ViewDriftAlarm);
      for (KeyActionChain& chain : KeyActionTable.chains) {
        chain.front() = static_cast<KeyAction>(dice.Below(kKeyActionCount));
      }
      // Comes after the deal, so that this key leads to the main menu whatever the dice gave.
      KeyActionTable[ActionKey::kOk] = {KeyAction::kMainMenu};
    });
    ui->Start([] {
      if (StateFlags.Has(GpsThreadRunning)) return;
      ReceiverPort.PortNumber = 1;
      ReceiverPort.GpsPortFlags.Clear(GpsDeactivated);
      StartGps();
    });
  }

  const Walk walk_ = demo::LakeWalk(0);
  int next_tidy_up_ = 0;
};

TEST_P(MonkeyJourney, BreaksNothing) {
  for (const auto& [path, bytes] : kImportableFiles) device.Write(path, bytes);
  StartOnTheWalk();
  // Saved before the first event, so that the monkey has a track and a route to load.
  ASSERT_TRUE(ui->Call([] {
    return SaveTrackLayerFile(kLiveLayer, kTrackFile, TrackFileForm::kText) &&
           SaveRouteFile(kRouteFile);
  }));

  // No pause is sat out. The clock still creeps, for the program may wait for a time-out.
  const FakeClock::Pause skip_sleeps(clock);
  // Declared after skip_sleeps and so stopped and joined before it is destroyed. The thread still
  // runs during ui.reset(), so a time-out awaited while the program ends can pass too.
  const std::jthread creep([this](const std::stop_token& stop) {
    for (; !stop.stop_requested(); clock.Advance(20)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });

  const auto linger = [this] {
    clock.Advance(1000);
    ui->WaitUntil([] { return !IsSoftTimerArmed(MainWindow, LongPressTimer); });
  };
  Monkey monkey(*ui, dice,
                {.texts = Texts(),
                 .files = {kTrackFile, kRouteFile, kNoteFile, L"\\new"},
                 .taboo = L"want to quit",
                 .linger = linger});
  const int events = Setting("WEXA_MONKEY_EVENTS", kUsualEvents) / kMonkeys;
  for (int event = 0; event < events; ++event) {
    LetTheWorldTurn(event);
    monkey.Act();
    ASSERT_TRUE(ui->IsRunning());
  }
  fmt::print("dialogs reached: {}\n", fmt::join(monkey.DialogsReached(), " "));
  // Guards against a run that stays in one place and breaks nothing because it reaches nothing; a
  // very small event count can fail here.
  EXPECT_GE(monkey.DialogsReached().size(), 5);
  ui.reset();
  EXPECT_THAT(device.Config(), testing::HasSubstr("Serial6|"));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyJourney, testing::Range(0, kMonkeys));

}  // namespace
}  // namespace wexa
