/*
 * Runs the drift alarm through the real dialogs: a test arms it around the GPS point, feeds fixes
 * nearer or farther than the radius and waits for the sound and the banner. The helpers of the
 * fixture expect the screen that the step before left open, so their order matters. Two of the
 * tests arm the alarm in an earlier run and check that a new run goes on with it. The last one
 * makes the receiver refuse a command, to see what a failed arming leaves behind.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/main_window/redraw.h"
#include "app/services.h"
#include "core/globals/options.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "resources/dialogs/drift_alarm.h"
#include "resources/dialogs/quick_menu.h"

namespace wexa {
namespace {

using namespace drift_alarm;

class AnchorWatch : public Journey {
 protected:
  static bool IsArmed() { return MainMapView->ViewState.Has(ViewDriftAlarm); }

  // For this run and the earlier ones.
  void PlayOnLoudspeaker() {
    // SDL's disk driver writes the samples to a file instead of playing them. SDL reads both
    // variables when it opens the audio, so this has to be called before the program starts.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", device.HostPath(L"\\loudspeaker").c_str(), 1);
  }

  // At 50 m from the GPS point. A period of 0 stands for the shortest, a second.
  void Arm(std::wstring_view period) {
    OpenFromMainMenu({L"Tools", L"Drift alarm"});
    ui->Type(kRadius, L"50");
    ui->Type(kPeriod, period);
    ui->Press(L"OK");
    // The first OK only brings up this notice, as the StaticNav box was left unticked; the second
    // OK answers it and leads back to the map.
    EXPECT_THAT(ui->BoxText(), testing::HasSubstr(L"only if the StaticNav has been disabled"));
    ui->Press(L"OK");
    ASSERT_TRUE(IsOnMap());
  }

  // The alarm, from its file to the sound device, and its banner.
  void HearAlarm(int times = 1) {
    WaitForSound(L"Alarme.wav", times);
    WaitForBanner(L"Drift alarm");
    // Bytes 1000 to 1999 lie well behind the header of the WAV file, which is not part of what is
    // played.
    const std::string samples = device.ReadProgramFile(L"Alarme.wav").substr(1000, 1000);
    ui->WaitUntil([&] { return device.Read(L"\\loudspeaker").find(samples) != std::string::npos; });
  }

  // Zooms out so that the circle lies on the screen, and counts its red pixels.
  int RedPixelsOnTheCircle() {
    constexpr double kPixelsPerMetre = 0.8;
    // In pixels: 50 m * 0.8 = 40. It hides the control id of the same name, which Arm types into.
    constexpr int kRadius = 40;  // 50 m
    ui->Call([] {
      MainMapView->SetManualZoom();
      MainMapView->Transform.UserScale = kPixelsPerMetre * kMetresPerHalfTurn;
      RequestRedraw();
    });
    ui->WaitForIdle();
    const Bitmap screen = ui->Screenshot();
    const PixelPoint anchor = ui->Call([] {
      const Point& point = MainMapView->Alerts.Drift.Anchor;
      const auto projector = MainMapView->Transform.GetProjector();
      return projector.ToScreen(projector.OffsetOf(PositionOf(point), point.CosLat));
    });
    int red = 0;
    for (int y = -kRadius - 2; y <= kRadius + 2; ++y) {
      for (int x = -kRadius - 2; x <= kRadius + 2; ++x) {
        const double from_anchor = std::hypot(x, y);
        // The projector counts from below the title bar, the screenshot from the top of the
        // screen.
        const PixelPoint spot = anchor + PixelPoint{x, y + TitleBarHeight()};
        // Keeps a ring from 38 to 42 pixels around the anchor, and skips spots that fall off the
        // screen.
        if (std::abs(from_anchor - kRadius) > 2 || !screen.Bounds().Contains(spot)) continue;
        const Colour colour = ToColour(screen.At(spot));
        red += colour.red > 120 && colour.green < 80 && colour.blue < 80;
      }
    }
    return red;
  }

  void Disarm() {
    ui->Press(L"Disable drift alarm");
    ui->Press(L"Yes");
  }

  // The quick menu, and nothing else, disarms it; it is off on disk too.
  void DisarmFromTheMap() {
    ui->PressKey(Key::kEnter);
    ASSERT_EQ(ui->DialogId(), quick_menu::kPortrait.id);
    Disarm();
    EXPECT_FALSE(IsArmed());
    ui->WaitUntil([&] { return device.Config().find("AnchorWatch|") == std::string::npos; });
    OpenMainMenu();
  }
};

TEST_F(AnchorWatch, SoundsOnceTheBoatHasDriftedAndBarsEveryOtherScreen) {
  PlayOnLoudspeaker();
  StartWithFix();
  Arm(L"0");
  EXPECT_EQ(ui->Call([] { return MainMapView->Alerts.Drift.PeriodSeconds; }), 1);

  // 45 lies inside the radius of 50 and has to stay silent even when repeated; 55 lies outside.
  for (int fixes = 0; fixes < 2; ++fixes) SendFix(FixAt(45), 2);
  EXPECT_THAT(Sounds(), testing::IsEmpty());
  for (int fixes = 0; fixes < 2; ++fixes) SendFix(FixAt(55), 2);
  HearAlarm();
  DisarmFromTheMap();
}

// Whether the earlier run was shut down, as SIGTERM does, once the boat had drifted, or killed the
// moment that the alarm was armed.
class AnchorWatchAcrossRuns : public AnchorWatch, public testing::WithParamInterface<bool> {};

TEST_P(AnchorWatchAcrossRuns, KeepsWatchingTheSameAnchorAtOnce) {
  const bool shut_down = GetParam();
  PlayOnLoudspeaker();
  InEarlierRun([&] {
    StartWithFix();
    Arm(L"0");
    // Without Quit the run ends here, so the armed alarm must be on disk by the time that Arm
    // returns.
    if (!shut_down) return;
    for (int fixes = 0; fixes < 2; ++fixes) SendFix(FixAt(100), 2);
    HearAlarm();
    Quit();
  });

  // Starts away from the anchor, so that an anchor taken anew from the first fix would fail the
  // comparison below.
  StartWithFix(FixAt(100));
  EXPECT_TRUE(IsArmed());
  const auto [latitude, longitude] = ui->Call([] {
    const Point& anchor = MainMapView->Alerts.Drift.Anchor;
    return std::pair(anchor.Latitude, anchor.Longitude);
  });
  EXPECT_NEAR(latitude, FixAt().latitude, 1e-8);
  EXPECT_NEAR(longitude, FixAt().longitude, 1e-8);
  SendFix(FixAt(100), 2);
  HearAlarm();
  // The whole circle is about 2 * pi * 40 = 251 pixels long, so 50 leaves room for parts that are
  // covered or cut off.
  EXPECT_GT(RedPixelsOnTheCircle(), 50);
  Inspect("drift-alarm-after-restart");
  DisarmFromTheMap();
}

INSTANTIATE_TEST_SUITE_P(After, AnchorWatchAcrossRuns, testing::Values(true, false),
                         [](const auto& run) { return run.param ? "ShutDown" : "Kill"; });

TEST_F(AnchorWatch, SoundsAfterARestartThatBringsNoFix) {
  PlayOnLoudspeaker();
  InEarlierRun([&] {
    StartWithFix();
    Arm(L"5");
  });
  UseReceiver();
  Start();
  EXPECT_TRUE(IsArmed());
  // Passes the period of 5 seconds without any fix having been sent.
  clock.Advance(6000);
  HearAlarm();
}

TEST_F(AnchorWatch, AFailedArmingStoresNothingAndARetryKeepsTheFirstStaticNav) {
  StartWithFix();
  OptionFlags.Set(StaticNavFunctions);
  ReceiverPort.GpsPortFlags.Set(VerifyStaticNav);
  Receiver().ChangeChip([](SirfChip& chip) {
    chip.static_nav = 1;
    chip.static_nav_stuck = true;
  });
  OpenFromMainMenu({L"Tools", L"Drift alarm"});
  ui->Type(kRadius, L"50");
  ui->Tick(kStaticNavOff);
  ui->Press(L"OK");
  EXPECT_EQ(ui->WaitForBox(), L"Unable to update the StaticNav!");
  ui->Press(L"OK");
  EXPECT_FALSE(IsArmed());
  // The radius typed above has not reached the settings.
  EXPECT_EQ(ui->Call([] { return MainMapView->Alerts.Drift.Threshold; }), 0.2f);

  // The command took effect after all.
  Receiver().ChangeChip([](SirfChip& chip) {
    chip.static_nav = 0;
    chip.static_nav_stuck = false;
  });
  ui->Press(L"OK");
  ASSERT_TRUE(IsArmed());
  HoldPen();
  Disarm();
  // The retry found the chip at 0 already. Getting 1 back shows that the value from before the
  // first attempt was kept.
  EXPECT_EQ(Receiver().Chip().static_nav, 1);
}

}  // namespace
}  // namespace wexa
