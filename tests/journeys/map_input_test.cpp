/*
 * Plays pen and key input to the running program and reads the outcome from MainMapView, the
 * banner and the titles of dialogs. The helpers of MapInput take the places to tap from the live
 * layout and turn a change of longitude into pixels, so that a drag can be compared with the pen's
 * own way. A view that follows the fix ignores drags, so the journeys that pan tap the pan button
 * first. Where time matters, a journey holds a FakeClock::Pause and moves the clock by hand.
 */
#include "app/main_window/go_back.h"
#include "app/power/display.h"
#include "app/screens/main/about.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapInput : public Journey {
 protected:
  // This changes the view as well as reading it: it leaves manual zoom on and the buttons shown,
  // since value() needs the layout to have a place for the button.
  PixelPoint ButtonPlace(OnScreenButton button) {
    return ui->Call([&] {
      MainMapView->SetManualZoom();  // auto zoom has no buttons
      MainMapView->ViewState.Clear(ViewButtonsHidden);
      const ButtonLayout layout = MainMapView->LayoutButtons(MainWindow.ClientRect());
      return layout.Buttons[static_cast<int>(button)].value().Centre();
    });
  }
  PixelPoint PanelMiddle() {
    const PixelRect client = MainWindow.ClientRect();
    return {client.Centre().x, client.bottom - 2};
  }
  static double Longitude() { return MainMapView->Transform.CentreLongitudeDegrees; }
  // How many pixels of the map that many degrees of longitude span at the view's latitude.
  static double PixelsAcross(double degrees) {
    // The degrees become a share of a half turn, the scale turns that into pixels, and the cosine
    // narrows it: at a cosine of 0.5 the same degrees span half as many pixels as at the equator.
    const ViewTransform& transform = MainMapView->Transform;
    return degrees / kDegreesPerHalfTurn * transform.CurrentScale * transform.CentreCosLat;
  }
  static bool ViewHas(ViewStateFlag flag) { return MainMapView->ViewState.Has(flag); }
};

TEST_F(MapInput, ThePenPansOnlyADetachedViewAndOnlyBeyondItsThreshold) {
  StartWithFix();
  const PixelPoint from = MapCentre();
  const double followed = Longitude();
  Drag(from, from + PixelPoint{40, 0});
  EXPECT_EQ(Longitude(), followed);

  Tap(ButtonPlace(OnScreenButton::kPan));
  ASSERT_TRUE(ViewHas(ViewPanning));
  const FakeClock::Pause pause(clock);
  ui->PenDown(from);
  // A move of 5, 5 is longer in a straight line (about 7.1) than the 6, 0 that follows, yet only
  // the second pans: the threshold is measured along each axis, not as a distance.
  ui->PenMove(from + PixelPoint{5, 5});
  EXPECT_EQ(Longitude(), followed);
  // The ground under the pen stays under it from the first pixel.
  ui->PenMove(from + PixelPoint{6, 0});
  // Pulling the map to the right brings ground further west to the centre, so the longitude falls
  // and the difference is positive.
  EXPECT_NEAR(PixelsAcross(followed - Longitude()), 6, 0.01);
  ui->PenMove(from + PixelPoint{40, 0});
  const double dragged = Longitude();
  EXPECT_NEAR(PixelsAcross(followed - dragged), 40, 0.01);
  // A second passes with the pen still down, but after a drag this is no long press: no menu opens
  // and no sound plays.
  clock.Advance(1000);
  ui->PenUp(from + PixelPoint{40, 0});
  EXPECT_TRUE(IsOnMap());
  EXPECT_THAT(Sounds(), IsEmpty());

  ui->PressKey(Key::k9);
  EXPECT_GT(Longitude(), dragged);
  ui->PressKey(Key::k2);
  EXPECT_FALSE(ViewHas(ViewPanning));
}

TEST_F(MapInput, ADragMovesTheMapAsFarAsThePen) {
  StartWithFix();
  Tap(ButtonPlace(OnScreenButton::kPan));
  ASSERT_TRUE(ViewHas(ViewPanning));
  const PixelPoint from = MapCentre();
  // The last way goes only 3 pixels sideways, less than the threshold, but must count in full
  // because the other axis has passed it.
  for (const PixelPoint way : {PixelPoint{100, 0}, PixelPoint{0, -100}, PixelPoint{-3, 100}}) {
    const double latitude = MainMapView->Transform.CentreLatitudeDegrees;
    const double longitude = Longitude();
    Drag(from, from + way);
    const ViewTransform& transform = MainMapView->Transform;
    // Screen y grows downward, so a pull down moves the centre north and both signs agree.
    // Latitude needs no cosine.
    const double north = (transform.CentreLatitudeDegrees - latitude) / kDegreesPerHalfTurn;
    EXPECT_NEAR(PixelsAcross(longitude - Longitude()), way.x, 0.01) << way.x << "," << way.y;
    EXPECT_NEAR(north * transform.CurrentScale, way.y, 0.01) << way.x << "," << way.y;
  }
}

TEST_F(MapInput, ALongPressOpensTheRememberedScreenOnceAndThenAMenu) {
  StartWithFix();
  ui->Call([] { GoBackDialog = RunAboutDialog; });
  HoldPen();
  EXPECT_THAT(Sounds(), ElementsAre(L"pop.wav"));
  EXPECT_EQ(ui->Title(), L"About");
  ui->Press(L"Back");
  HoldPen();
  EXPECT_EQ(ui->Title(), L"Main menu");
  ui->Press(L"Back");

  MainMapView->ViewState.Set(ViewDriftAlarm);
  // The order matters: "No" has to leave the alarm on for the second round, which asserts it at
  // its start, and "Yes" then ends it.
  for (const auto* answer : {L"No", L"Yes"}) {
    ASSERT_TRUE(ViewHas(ViewDriftAlarm));
    HoldPen();
    ui->Press(L"Disable drift alarm");
    EXPECT_EQ(ui->BoxText(), L"Do you wan to deactivate drift alarm");
    ui->Press(answer);
    EXPECT_TRUE(IsOnMap());
  }
  EXPECT_FALSE(ViewHas(ViewDriftAlarm));
}

TEST_F(MapInput, ThePanelCyclesByPenAndSoftKeyAndATapDismissesTheBanner) {
  device.model = kSmartphone;
  StartWithFix();
  const FakeClock::Pause pause(clock);
  Tap(PanelMiddle());
  EXPECT_EQ(Banner(), L"Click below to display\nTime and Duration");
  ui->PressKey(Key::kSoftLeft);
  EXPECT_EQ(Banner(), L"Click below to display\nCoordinates");
  Tap(MapCentre());
  EXPECT_EQ(Banner(), L"");

  Tap(PanelMiddle());
  clock.Advance(5000);
  WaitForBanner(L"");
  // Without this wait the check after F8 would also pass if the buttons had never been hidden.
  ui->WaitUntil([] { return ViewHas(ViewButtonsHidden); });
  ui->PressKey(Key::kF8);
  EXPECT_FALSE(ViewHas(ViewButtonsHidden));
}

TEST_F(MapInput, AKeyTriesItsActionsUntilOneIsAvailable) {
  // Down: the next route point, of which there is none, then the main menu.
  device.AddConfig("Key7|0|0|0|33|");
  device.AddConfig("Key7|1|3|0|3|");
  Launch();
  WaitForMap();
  EXPECT_EQ(Banner(), L"Click on screen\nto display main menu");
  ui->PressKey(Key::kEnter);
  EXPECT_TRUE(IsOnMap()) << "doing nothing ends a chain";
  ui->PressKey(Key::kDown);
  EXPECT_EQ(ui->Title(), L"Main menu");
}

TEST_F(MapInput, WithTheDisplayOffAKeyOrTapOnlySwitchesItOn) {
  StartWithFix();
  // Either input would show if it got through: Enter would open a menu, and the tap would start
  // panning.
  const std::function<void()> wakers[] = {[&] { ui->PressKey(Key::kEnter); },
                                          [&] { Tap(ButtonPlace(OnScreenButton::kPan)); }};
  for (const auto& wake : wakers) {
    RequestDisplayOff();
    // The display goes off some time after the request, and input sent before that would act as
    // usual.
    ui->WaitUntil([] { return StateFlags.Has(DisplayOff); });
    wake();
    WaitForBanner(L".Power On.");
    EXPECT_FALSE(StateFlags.Has(DisplayOff));
    EXPECT_TRUE(IsOnMap());
    EXPECT_FALSE(ViewHas(ViewPanning));
  }
}

TEST_F(MapInput, FullScreenCoversTheTitleBarAndTheMapFollowsATurnOfTheScreen) {
  Start();
  EXPECT_GT(ui->Main().ScreenRect().top, 0);
  OpenMainMenu();
  // The flag is set while the menu is open, and the window has its new size once "Back" has led to
  // the map.
  MainMapView->DisplayFlags.Set(DisplayFullScreen);
  ui->Press(L"Back");
  EXPECT_EQ(ui->Main().ScreenRect(), (PixelRect{0, 0, 240, 320}));
  const PixelPoint upright = MapCentre();
  ui->ResizeScreen({320, 240});
  EXPECT_GT(MapCentre().x, upright.x);
}

}  // namespace
}  // namespace wexa
