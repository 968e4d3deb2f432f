/*
 * Drives the settings screens by their button texts and control ids, then checks what reaches the
 * stored configuration, the live program state, the receiver or the pixels on the screen. The
 * fixture adds to Journey a way into the setup screens, a pixel counter and a helper that answers
 * message boxes. What the program's threads bring about later is awaited with Eventually,
 * WaitUntil or WaitForMap before it is checked. A screen that blocks its caller is begun with
 * ui->Start, so that the test can go on pressing buttons in it.
 */
#include <gmock/gmock.h>

#include "app/screens/framework/wait_for_fix.h"
#include "app/services.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "gps/sky_palette.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "platform/system/stream_port.h"
#include "receiver/sentences.h"
#include "resources/dialogs/display_settings.h"
#include "resources/dialogs/gps_settings.h"
#include "resources/dialogs/internet_maps.h"
#include "resources/dialogs/internet_sources.h"
#include "resources/dialogs/satellites.h"
#include "support/child_process.h"
#include "support/eventually.h"
#include "support/http_server.h"
#include "support/image_magick.h"
#include "tiles/net_map_manager.h"

namespace wexa {
namespace {

using testing::HasSubstr;

class Settings : public Journey {
 protected:
  void OpenSetup(const wchar_t* screen) { OpenFromMainMenu({L"Advanced Setup", screen}); }

  // Within what 16 bits and JPEG lose.
  int PixelsOf(Colour colour) {
    const Bitmap screen = ui->Screenshot();
    // The three channel differences are added up: for magenta 255,0,255 a pixel 250,8,250 is 5+8+5
    // = 18 off and counts, while 240,10,240 is 40 off and does not.
    return static_cast<int>(std::ranges::count_if(screen.Pixels(), [&](Pixel pixel) {
      const Colour shown = ToColour(pixel);
      return std::abs(shown.red - colour.red) + std::abs(shown.green - colour.green) +
                 std::abs(shown.blue - colour.blue) <
             30;
    }));
  }

  // The text may stand anywhere in the box. A wrong text fails the test without ending it, so the
  // button is still pressed and the steps that follow can run.
  void Answer(std::wstring_view box, const wchar_t* button) {
    EXPECT_THAT(ui->WaitForBox(), HasSubstr(std::wstring(box)));
    ui->Press(button);
  }

  // Leaves both choices pending: the caller ends the screen with OK or Cancel.
  void ChooseMarineAndUtm() {
    ui->Choose(display_settings::kUnitsList, L"Marine");
    ui->Choose(display_settings::kFormatList, L"UTM");
  }
};

TEST_F(Settings, TheGpsIsFoundAndActivatedAndItsSkyShows) {
  Start();
  OpenSetup(L"GPS");
  ui->Press(L"Search");
  EXPECT_THAT(ui->Text(gps_settings::kPortList), testing::StartsWith(L"COM1: "));
  ui->Tick(L"Deactivate the GPS", false);
  ui->Press(L"OK");
  WaitForMap();
  EXPECT_THAT(device.Config(), HasSubstr("Serial6|1|"));

  constexpr Colour kUsed = SkyPalette::Choose(false, true).used_satellite;
  OpenFromMainMenu({L"Satellites"});
  EXPECT_TRUE(ui->IsEnabled(L"Wait for fix"));
  // The colour may show before any satellite does, so only the growth counts: from 50 pixels, more
  // than 250 are needed.
  const int before = PixelsOf(kUsed);
  Receiver().SendEpoch(FixAt());
  EXPECT_TRUE(Eventually([&] { return PixelsOf(kUsed) > before + 200; }));
  ui->WaitUntil([&] { return !ui->IsEnabled(L"Wait for fix"); });

  ui->Press(L"3D");
  // One gesture checks both axes: 30 pixels across and 15 down must leave the turn at 30 and the
  // tilt at 40.
  ui->Drag({100, 100}, {130, 115});
  EXPECT_NEAR(ui->Call([] { return SatelliteScreenView.DomeTurn; }), 30, 0.01);
  EXPECT_NEAR(ui->Call([] { return SatelliteScreenView.DomeTilt; }), 40, 0.01);
  ui->Press(L"G");
  ui->Press(L"2D");

  // The button's text tells the present state and changes with the press, so it is read back by
  // its id.
  ui->Press(L"GPS: Activated");
  EXPECT_EQ(ui->Text(satellites::kSwitchGps), L"GPS: Deactivated");
  EXPECT_FALSE(ReceiverPort.IsOpen());
}

// Receivers of NMEA 4.10 end each GSV with the signal that it describes.
TEST_F(Settings, TheSignalBarsOfANewerReceiverAreThoseOfItsSatellites) {
  constexpr Colour kUsed = SkyPalette::Choose(false, true).used_satellite;
  // Its columns of used satellites, along the row where most of them show.
  const auto used_columns = [&] {
    const Bitmap screen = ui->Screenshot();
    int most = 0;
    for (int y = 0; y < screen.Height(); ++y) {
      int columns = 0;
      bool in_column = false;
      for (int x = 0; x < screen.Width(); ++x) {
        // Compared exactly, without the tolerance of PixelsOf.
        const bool used = screen.At({x, y}) == ToPixel(kUsed);
        // A column counts at its first pixel only: with used pixels at x 10 to 19 and 30 to 39,
        // in_column is false at 10 and at 30, which makes 2.
        columns += used && !in_column ? 1 : 0;
        in_column = used;
      }
      most = std::max(most, columns);
    }
    return most;
  };
  UseReceiver();
  Start();
  OpenFromMainMenu({L"Satellites"});
  ui->Press(L"3D");
  ui->Press(L"G");
  EXPECT_TRUE(Eventually([&] {
    // The GSA names satellites 06 to 10 as used. The GSV group splits them four and one, so five
    // columns need both sentences, and the lone 1 before each checksum must not pass for part of a
    // satellite.
    Receiver().SendRaw(SealSentence("GPGSA,A,3,06,07,08,09,10,,,,,,,,1.8,1.0,1.5,1") +
                       "$GPGSV,2,1,05,06,40,000,40,07,40,072,40,08,40,144,40,09,40,216,40,1*63\r\n"
                       "$GPGSV,2,2,05,10,40,288,40,1*52\r\n");
    return used_columns() == 5;
  })) << used_columns();
  Inspect("satellites-bars");
  ui->Press(L"2D");
  EXPECT_TRUE(Eventually([&] { return used_columns() < 5; }));
  Inspect("satellites-sky");
}

TEST_F(Settings, SearchFindsGpsdAndTheFixesComeThroughIt) {
  // Set before the program starts, so that its search finds gpsd on a port free for this test.
  device.gpsd_port = UnusedPort();
  const std::string gpsd_address = Sprintf("127.0.0.1:%d", device.gpsd_port);
  // -N keeps gpsd in the foreground as this child process, -n has it read the receiver before any
  // client asks, and -b keeps it from writing to the device.
  const ChildProcess gpsd(
      {"gpsd", "-N", "-n", "-b", "-S", std::to_string(device.gpsd_port), Receiver().Path()});
  ASSERT_TRUE(Eventually([&] { return IsGpsdListening(gpsd_address); })) << gpsd.Errors();
  Start();
  OpenSetup(L"GPS");
  ui->Press(L"Search");
  EXPECT_EQ(ui->Text(gps_settings::kPortList), Sprintf(L"GPD0: gpsd %s", gpsd_address));
  ui->Tick(L"Deactivate the GPS", false);
  ui->Press(L"OK");
  WaitForMap();
  EXPECT_THAT(device.Config(), HasSubstr("Serial6|10|"));

  // The walker stands still at 100, so the latitude checked below does not depend on which epoch
  // was taken.
  Receiver().StartWalking([](double) { return FixAt(100); }, 100);
  EXPECT_TRUE(Eventually([&] {
    clock.Advance(200);
    return ui->Call([] { return MainMapView->Live.Values().HasPosition; });
  }));
  EXPECT_NEAR(ui->Call([] { return MainMapView->Live.Values().Latitude; }), FixAt(100).latitude,
              1e-6);
}

TEST_F(Settings, WaitingForAFixEndsWithTheFirstOne) {
  UseReceiver();
  Start();
  std::atomic<bool> has_fix = false;
  // The call lasts as long as its dialogs, so it is started without waiting for it. Its result is
  // written on another thread than the test's, hence the atomic.
  ui->Start([&] { has_fix = ConfirmWaitForFix(); });
  ui->Press(L"Yes");
  EXPECT_EQ(ui->Title(), L"Satellites");
  SendFix(FixAt());
  WaitForMap();
  EXPECT_TRUE(has_fix);
}

TEST_F(Settings, APortThatDoesNotOpenKeepsTheScreenAndCancelDeactivatesTheGps) {
  StartWithFix();
  OpenSetup(L"GPS");
  ui->Choose(gps_settings::kPortList, L"COM7: ");
  const FakeClock::Pause no_waiting(clock);
  ui->Press(L"OK");
  Answer(L"Unable to read GPS!", L"OK");
  // The failed OK left the screen open. Cancel brings the box once more and leaves the GPS
  // deactivated, although it had a fix before, and that fix is no longer current.
  ui->Press(L"Cancel");
  Answer(L"Unable to read GPS!", L"OK");
  EXPECT_TRUE(ReceiverPort.GpsPortFlags.Has(GpsDeactivated));
  EXPECT_FALSE(MainMapView->Live.Values().IsCurrent);
}

TEST_F(Settings, StaticNavigationIsQueriedAndSet) {
  StartWithFix();
  ui->Call([] { MainMapView->ModeFlags.Clear(ModeNoMinDistance); });
  OpenSetup(L"GPS");
  ui->Tick(L"Functions to manage StaticNav");
  ui->Press(L"Static Nav");
  Answer(L"at your own risk", L"No");
  EXPECT_FALSE(ui->IsEnabled(L"Static Nav"));
  EXPECT_TRUE(StateFlags.Has(GpsThreadRunning));

  // The refusal has disabled the button again, so the box must be ticked anew.
  ui->Tick(L"Functions to manage StaticNav");
  ui->Press(L"Static Nav");
  Answer(L"at your own risk", L"Yes");
  Answer(L"The GPS will be disabled", L"Yes");
  // Changed in the chip itself, so that the ON shown below tells the receiver's state and not
  // something the program set.
  Receiver().ChangeChip([](SirfChip& chip) { chip.static_nav = 1; });
  Receiver().StartWalking([](double) { return FixAt(); }, 100);
  ui->Press(L"Display status");
  Answer(L"Static Nav:ON", L"OK");

  ui->Press(L"Force to OFF");
  Answer(L"adapt track's parameters", L"Yes");
  EXPECT_EQ(Receiver().Chip().static_nav, 0);
  EXPECT_FLOAT_EQ(MainMapView->Tracks.MinTrackPointDistance, 0.015f);

  Receiver().Unplug();
  ui->Press(L"Force to ON");
  Answer(L"Unable to send the command!", L"OK");
  // The failed command does not end the screen: once the receiver is back, the next command goes
  // through from here.
  Receiver().PlugIn();
  ui->Press(L"Initialize mode NMEA");
  Answer(L"Command sent", L"OK");

  ui->Press(L"Back");
  ui->Press(L"Cancel");
  WaitForMap();
  // The box had announced that the GPS would be disabled. Leaving the screens must have its thread
  // running again, with a chip that speaks NMEA.
  EXPECT_TRUE(StateFlags.Has(GpsThreadRunning));
  EXPECT_TRUE(Receiver().Chip().speaks_nmea);
}

TEST_F(Settings, MarineAndUtmTakeEffectOnOkAndOutliveTheRun) {
  InEarlierRun([&] {
    Start();
    const std::uint32_t before = MainMapView->DisplayFlags.Value();
    OpenSetup(L"Display");
    ChooseMarineAndUtm();
    ui->Press(L"Cancel");
    EXPECT_EQ(MainMapView->DisplayFlags.Value(), before);

    // Cancel has led back to the setup menu, so the screen is opened from there and not through
    // the main menu.
    ui->Press(L"Display");
    ChooseMarineAndUtm();
    ui->Press(L"OK");
    WaitForMap();
    EXPECT_EQ(MainMapView->GetUnits(), Units::kNautical);
  });
  // The earlier run ended without Quit, so the choice must have been stored before that.
  Start();
  EXPECT_EQ(MainMapView->GetUnits(), Units::kNautical);
  EXPECT_EQ(MainMapView->GetCoordinateFormat(), CoordinateFormat::kUtm);
}

TEST_F(Settings, RecordingSwitchedOffAndOnLeavesAGap) {
  StartWithFix();
  // The button names the present state, so pressing "Track: Activated" switches the recording off.
  OpenFromMainMenu({L"Quick Setup", L"Track: Activated"});
  WalkNorth(2);
  EXPECT_EQ(TrackPointCount(), 1);
  OpenFromMainMenu({L"Quick Setup", L"Track: Deactivated"});
  WalkNorth(2);
  EXPECT_EQ(TrackPointCount(), 3);
  // The sum holds the one step between the last two points. The stretch walked while recording was
  // off would add to it if there were no gap.
  EXPECT_NEAR(MainMapView->UpdateTrackSums(), 0.010, 0.001);
}

TEST_F(Settings, InternetMapsAreSwitchedOnAndTheirCacheGoesOnlyAfterYes) {
  constexpr Colour kMagenta{255, 0, 255};
  const std::string tile = Convert("-size 256x256 xc:magenta png:-");
  // exchange returns the old value: the first request gets the 404 and the later ones the tile, so
  // a single failure must not keep the map away.
  const HttpServer server([&, probed = false](const ServedRequest&) mutable {
    return std::exchange(probed, true) ? ServedReply{tile} : ServedReply{"Not found", 404};
  });
  StartWithFix();
  ui->Call([] {
    MainMapView->SetManualZoom();
    MainMapView->Transform.UserScale = 800'000;
  });

  OpenSetup(L"Internet maps");
  ui->Tick(L"Download maps");
  ui->Tick(L"Download URL", false);
  ui->Press(L"Sources");
  ui->Choose(internet_sources::kSourceList, L"OSM-Piste");
  ui->Tick(L"Active source");
  // The server ignores the request's path, so what the placeholders turn into plays no part here.
  ui->Type(internet_sources::kUrl, Sprintf(L"%s", server.Url("/*ZM*/*GMX*/*GMY*")));
  ui->PressKey(Key::kEnter);  // with the focus still in the field
  ui->Choose(internet_maps::kSourceList, L"OSM-Piste");
  ui->Press(L"OK");
  Answer(L"requires Internet access", L"Yes");
  WaitForMap();
  // The comma moves the clock at each try before the pixels are counted. One tile has 65,536
  // pixels, so 5000 is less than a tenth of it.
  EXPECT_TRUE(Eventually([&] { return clock.Advance(300), PixelsOf(kMagenta) > 5000; }));

  constexpr wchar_t kTiles[] = L"\\WexaNetMaps\\OSM-Piste";
  constexpr wchar_t kOwnFile[] = L"\\WexaNetMaps\\notes.txt";
  // A file that is no tile, to show that the deletion spares what else lies in the folder.
  device.Write(kOwnFile, "mine");
  OpenSetup(L"Internet maps");
  ui->Tick(L"Download maps", false);
  ui->Press(L"Delete cache");
  Answer(L"\\WexaNetMaps will be deleted", L"No");
  // Unticking the download has had no effect yet, as the screen is still open, and No has kept the
  // tiles.
  EXPECT_TRUE(StateFlags2.Has(TileThreadRunning));
  EXPECT_TRUE(MainNetMapManager->DownloadFlags.Has(DownloadMaps));
  EXPECT_TRUE(device.Exists(kTiles));

  // Yes also closes the screens: the map comes back without OK, with the tile thread stopped.
  ui->Press(L"Delete cache");
  ui->Press(L"Yes");
  WaitForMap();
  EXPECT_FALSE(StateFlags2.Has(TileThreadRunning));
  EXPECT_FALSE(device.Exists(kTiles));
  EXPECT_TRUE(device.Exists(kOwnFile));
}

}  // namespace
}  // namespace wexa
