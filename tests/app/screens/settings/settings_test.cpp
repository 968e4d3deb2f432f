/*
 * Drives the settings dialogs and checks the options, flags and globals they store. Several tests
 * type text that cannot be read or leave a rounded text alone, and expect the value stored before
 * to survive. Stepping buttons are checked through one helper that types a start value for each
 * press. The fixture adds a tile manager to the base fixture and publishes it through a global for
 * as long as the test lives.
 */
#include <gmock/gmock.h>

#include "app/screens/screen_fixture.h"
#include "app/screens/settings/general_settings.h"
#include "app/screens/settings/gps_settings.h"
#include "app/screens/settings/internet_maps.h"
#include "app/screens/settings/internet_sources.h"
#include "app/screens/settings/quick_setup.h"
#include "app/screens/settings/static_nav.h"
#include "app/screens/settings/track_settings.h"
#include "app/services.h"
#include "app/settings/folders.h"
#include "core/globals/options.h"
#include "core/text/format.h"
#include "resources/dialogs/general_settings.h"
#include "resources/dialogs/gps_settings.h"
#include "resources/dialogs/internet_maps.h"
#include "resources/dialogs/internet_sources.h"
#include "resources/dialogs/quick_setup.h"
#include "resources/dialogs/track_settings.h"
#include "support/http_server.h"
#include "tiles/net_map_manager.h"
#include "tiles/tile_sources.h"
#include "tiles/tile_thread.h"

namespace wexa {
namespace {

using testing::ElementsAre;

struct StepCase {
  const wchar_t* typed;
  const wchar_t* less;
  const wchar_t* more;
};

class SettingsScreens : public ScreenTest {
 protected:
  // The dialogs find the manager through this global, so it is cleared in the destructor, before
  // the member it points to is destroyed.
  SettingsScreens() { MainNetMapManager = &tiles_; }
  ~SettingsScreens() override { MainNetMapManager = nullptr; }

  // The start value is typed again before the second button, so both steps start from it and not
  // from each other's result.
  void ExpectSteps(int field, int less, int more, std::initializer_list<StepCase> cases) {
    for (const StepCase& step : cases) {
      Ui().Type(field, step.typed);
      Ui().Press(less);
      EXPECT_EQ(Ui().Text(field), step.less);
      Ui().Type(field, step.typed);
      Ui().Press(more);
      EXPECT_EQ(Ui().Text(field), step.more);
    }
  }

  // Each caption is read after its press, so the one shown at the start is not in the result.
  std::vector<std::wstring> NextMapChoices(int presses) {
    std::vector<std::wstring> captions;
    for (int i = 0; i < presses; ++i) {
      Ui().Press(quick_setup::kMapChoice);
      captions.push_back(Ui().Text(quick_setup::kMapChoice));
    }
    return captions;
  }

  // Built on the view that the base constructor made. UseDevice replaces that view, so a test that
  // changes device needs a manager of its own.
  NetMapManager tiles_{View()};
};

TEST_F(SettingsScreens, ThePortListNamesTheDevicesAndSearchFindsGpsd) {
  // Search has to find something that accepts connections at the address set for GPD1; this local
  // server stands in for gpsd.
  const HttpServer listener([](const ServedRequest&) { return ServedReply{}; });
  Files().Configure("[ports]\nCOM3 = /dev/ttyS99\nGPD1 = " + listener.Host() + "\n");
  Open(RunGpsSettings);
  const std::vector<std::wstring> ports = Ui().Items(gps_settings::kPortList);
  ASSERT_EQ(ports.size(), 20u);
  EXPECT_EQ(ports[3], L"COM3: ttyS99");
  Ui().Press(L"Search");
  EXPECT_EQ(Ui().Text(gps_settings::kPortList), Sprintf(L"GPD1: gpsd %s", listener.Host()));

  // Not a number, so the separation stays at 48.
  Ui().Type(gps_settings::kGeoid, L"high");
  Ui().Press(L"OK");
  EXPECT_EQ(ReceiverPort.PortNumber, 11);
  EXPECT_EQ(ReceiverParser.Snapshot().GeoidSeparation, 48);
}

TEST_F(SettingsScreens, ACommandRateThatIsNotOfferedIsKept) {
  // Index 6 is 115200, which the dialog's list does not offer. Leaving the dialog must not replace
  // it by an entry of the list.
  ReceiverPort.CommandRateIndex = 6;
  Open(RunStaticNavDialog);
  Ui().Press(L"Back");
  EXPECT_EQ(ReceiverPort.CommandRate(), 115200);
}

TEST_F(SettingsScreens, TrackLengthsStepAndAreStoredInKilometres) {
  using namespace track_settings;
  View().DisplayFlags.Set(DisplayImperial);
  Open(RunTrackSettings);
  EXPECT_EQ(Ui().Text(kLength), L"0.6");
  Ui().Press(L"Trailing over");
  // A length between two steps counts as the lower one: 7 is taken as 5 and goes to 2 or 10, and
  // 15 is taken as 10 and goes to 5 or 20. Below the first step, 0 is taken as 1.
  ExpectSteps(kLength, kLengthLess, kLengthMore,
              {{L"0", L"1.0", L"2.0"},
               {L"2", L"1.0", L"5.0"},
               {L"7", L"2.0", L"10.0"},
               {L"15", L"5.0", L"20.0"}});
  // This cannot be read, so the last length stepped to is stored: 20 miles, or 32.187 km.
  Ui().Type(kLength, L"far");
  Ui().Tick(kDistanceBox);
  // A distance of 0 is raised to one foot, which is 0.0003048 km.
  Ui().Type(kDistance, L"0");
  Ui().Press(L"OK");
  EXPECT_TRUE(View().ModeFlags.Has(ModeTrailingTrack));
  EXPECT_NEAR(View().Tracks.TrailingTrackLength, 32.187, 0.001);
  EXPECT_NEAR(View().Tracks.MinTrackPointDistance, 0.0003048, 1e-7);
}

TEST_F(SettingsScreens, WhatIsLeftAsShownStaysAsItWas) {
  View().DisplayFlags.Set(DisplayNautical);
  // Read back from the screen, 1.2 nautical miles would become 2.2224 km.
  View().Tracks.TrailingTrackLength = 2.25f;     // shown as 1.2
  // 0.001 nautical miles are 1.852 m, so reading the text back would nearly double this metre.
  View().Tracks.MinTrackPointDistance = 0.001f;  // less than the 0.001 mn shown
  {
    // The separation is guarded by this lock, which the block releases before a dialog opens.
    const std::lock_guard lock(GpsDataLock);
    ReceiverParser.GeoidSeparation = 47.86f;
  }
  Open(RunTrackSettings);
  Ui().Press(L"OK");
  EXPECT_EQ(View().Tracks.TrailingTrackLength, 2.25f);
  EXPECT_EQ(View().Tracks.MinTrackPointDistance, 0.001f);
  Open(RunGpsSettings);
  EXPECT_EQ(Ui().Text(gps_settings::kGeoid), L"47.9");
  Ui().Press(L"OK");
  EXPECT_EQ(ReceiverParser.Snapshot().GeoidSeparation, 47.86f);
}

TEST_F(SettingsScreens, ArchivingNeedsAFolder) {
  using namespace track_settings;
  Open(RunTrackSettings);
  Ui().Choose(kDeleteList, L"Archives in:");
  // The refusal leaves the dialog open with the choice made, so a folder and a second OK are
  // enough.
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().BoxText(), L"You have to define a folder for archive!");
  EXPECT_FALSE(View().ModeFlags.Has(ModeArchiveTrack));
  Ui().Press(L"OK");

  Ui().Type(kArchiveFolder, L"\\Tracks");
  Ui().Press(L"OK");
  EXPECT_TRUE(View().ModeFlags.Has(ModeArchiveTrack));
  // Archiving and asking before deletion come from the same list and exclude each other.
  EXPECT_FALSE(View().ModeFlags.Has(ModeDeleteTrackAsk));
  EXPECT_EQ(TraceArchivePath, L"\\Tracks");
}

TEST_F(SettingsScreens, TheMemoryBudgetAndTheClimbPeriodStaySound) {
  using namespace general_settings;
  // Each line starts from what the one before it stored: "lots" keeps the 12 and "long" keeps the
  // 90. A budget of 0 stands for "Maxi", and -5 ends there too. A period of 0 seconds is raised to
  // 1, and 999 hours are cut to the longest history.
  const struct {
    const wchar_t* memory;
    const wchar_t* period;
    int megabytes;
    int seconds;
  } kInTurn[] = {
      {L"12", L"90s", 12, 90},
      {L"lots", L"1mn", 12, 90},  // the period as the screen shows it
      {L"Maxi", L"long", 0, 90},
      {L"-5", L"0s", 0, 1},
      {L"3", L"999h", 3, LiveFix::kMaxHistorySize},
  };
  for (const auto& step : kInTurn) {
    Open(RunGeneralSettings);
    Ui().Type(kMemory, step.memory);
    Ui().Type(kPeriod, step.period);
    Ui().Press(L"OK");
    EXPECT_EQ(View().Maps.MemoryBudgetMB, step.megabytes);
    EXPECT_EQ(ClimbSpeedPeriod, step.seconds);
  }
  Open(RunGeneralSettings);
  // "Maxi" sits below 1 in the steps: less from 1 leads to it, less again stays there, and more
  // goes back to 1.
  ExpectSteps(kMemory, kMemoryLess, kMemoryMore, {{L"1", L"Maxi", L"2"}, {L"Maxi", L"Maxi", L"1"}});
}

TEST_F(SettingsScreens, TheMapChoiceRunsThroughTheGroupsAndTakesEffectOnBack) {
  const auto coast = View().Maps.AddMap();
  const auto hills = View().Maps.AddMap();
  // The group takes its name from the folder of the image, here "Coast".
  coast->Configure({.Path = L"\\Coast\\bay.png"});
  hills->Configure({.Path = L"\\Hills\\top.png"});
  coast->SetEnabled(true);
  hills->SetEnabled(true);
  Open(RunQuickSetup);
  EXPECT_THAT(NextMapChoices(5),
              ElementsAre(L"Grp of maps:Coast", L"Grp of maps:Hills", L"Grp of maps:None",
                          L"Grp of maps:All", L"Grp of maps:Coast"));
  // Five presses have gone once round the four choices and back to "Coast", yet nothing is
  // switched before the dialog is left.
  EXPECT_TRUE(hills->IsEnabled());
  Ui().Press(L"Back");
  EXPECT_TRUE(coast->IsEnabled());
  EXPECT_FALSE(hills->IsEnabled());
}

TEST_F(SettingsScreens, TheMapChoiceRunsThroughTheActiveSourcesOrReconnects) {
  const auto caption = [](int source) { return Sprintf(L"Source: %s", TileSources[source].Name); };
  tiles_.DownloadFlags.Set(DownloadMaps);
  Open(RunQuickSetup);
  EXPECT_THAT(NextMapChoices(2), ElementsAre(caption(10), caption(3)));
  // With no source active, the choice still settles on source 3 instead of searching without end.
  tiles_.ActiveSources = 0;
  EXPECT_THAT(NextMapChoices(1), ElementsAre(caption(3)));
  Ui().Press(L"Back");
  EXPECT_EQ(tiles_.DisplayedSource, 3);

  // After an error has stopped the downloads, the same button offers to reconnect. Pressing it
  // clears the flag and closes the dialog.
  tiles_.NetManagerFlags.Set(NetErrorStop);
  Open(RunQuickSetup);
  Ui().Press(L"Reconnect");
  EXPECT_FALSE(tiles_.NetManagerFlags.Has(NetErrorStop));
  EXPECT_EQ(Ui().Depth(), 0);
}

TEST_F(SettingsScreens, OneSourceStaysActiveAndBecomesTheDisplayedOne) {
  using namespace internet_maps;
  // One bit for each source; here source 6 is the active one.
  tiles_.ActiveSources = 1 << 6;
  Open(RunInternetMapsDialog);
  // 65 goes to 50 or 70 as 60 would, and 5 can go no lower than 1.
  ExpectSteps(kDays, kDaysLess, kDaysMore, {{L"65", L"50", L"70"}, {L"5", L"1", L"10"}});
  Ui().Press(L"Sources");
  EXPECT_FALSE(Ui().IsEnabled(internet_sources::kUrl));
  Ui().Choose(kSourceList, TileSources[6].Name);
  // This would leave no source active, so OK is refused and the dialog stays open.
  Ui().Tick(L"Active source", false);
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().BoxText(), L"You have to activate at least one source!");
  Ui().Press(L"OK");

  // Source 6 stays unticked after the refusal, so source 4 is now the one to display, and the
  // dialog underneath shows it as well.
  Ui().Choose(kSourceList, TileSources[4].Name);
  Ui().Tick(L"Active source");
  Ui().Press(L"OK");
  EXPECT_EQ(tiles_.DisplayedSource, 4);
  EXPECT_EQ(Ui().Text(kSourceList), TileSources[4].Name);
}

// Each source that the keypad steps to shows its own state, which is what a tick then changes.
TEST_F(SettingsScreens, OnASmartphoneEachSourceSteppedToShowsItsOwnState) {
  UseDevice(kSmartphoneDevice);
  NetMapManager tiles(View());
  MainNetMapManager = &tiles;
  // The list opens on source 0, which is inactive, so the first "Next" must turn the box from
  // clear to ticked.
  tiles.ActiveSources = 1 << 1;
  Open([] { RunInternetSourcesDialog(UrlEditing::kAllowed); });
  while (Ui().FocusedId() != internet_sources::kSourceList) Ui().PressKey(Key::kTab);
  EXPECT_FALSE(Ui().IsChecked(L"Active source"));
  Ui().PressSoftKey(L"Next");
  EXPECT_EQ(Ui().Text(internet_sources::kSourceList), TileSources[1].Name);
  EXPECT_TRUE(Ui().IsChecked(L"Active source"));
  EXPECT_FALSE(Ui().IsListOpen());
  Ui().Press(L"Cancel");
  // The local manager is about to be destroyed, so the global goes back to the one of the fixture.
  MainNetMapManager = &tiles_;
}

// Without downloads there are no tiles to stand in for the scanned maps.
TEST_F(SettingsScreens, InternetMapsTakeThePlaceOfScannedMapsOnlyWhenDownloaded) {
  const auto scanned = View().Maps.AddMap();
  const auto tile = View().Maps.AddMap();
  scanned->Configure({.Path = L"\\Coast\\bay.png", .MapFlags = MapEnabled});
  tile->Configure({.Path = L"\\WexaNetMaps\\tile.jpg", .MapFlags = MapEnabled});
  tile->MapFlags.Set(MapInternetTile);
  // Ties the tile to source 3, so that turning on downloads does not enable it while another
  // source is displayed.
  tile->GroupName = TileSources[3].Name;
  // Set beforehand, so that OK in the loop is not held up by a question about the cost.
  OptionFlags.Set(InternetMapsCostAccepted);
  for (const bool download : {false, true}) {
    Open(RunInternetMapsDialog);
    Ui().Tick(L"Download maps", download);
    Ui().Press(L"OK");
    EXPECT_EQ(scanned->IsEnabled(), !download);
    EXPECT_FALSE(tile->IsEnabled());  // of a source that is not displayed
  }
  // The pass with downloads can leave the internet thread running; it has to end before the
  // manager is destroyed.
  Ui().Call([] { StopInternetThread(); });
  // The flags are global and outlive the fixture, so the next test would find this one still set.
  OptionFlags.Clear(InternetMapsCostAccepted);
}

}  // namespace
}  // namespace wexa
