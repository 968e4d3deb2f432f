#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/text/format.h"
#include "journeys/fixture/journey.h"
#include "journeys/fixture/real_program.h"
#include "platform/gfx/picture.h"
#include "platform/ui/screen.h"
#include "resources/dialogs/import_forms.h"
#include "resources/dialogs/main_menu.h"
#include "resources/dialogs/navigation_menu.h"
#include "resources/dialogs/route_menu.h"
#include "resources/dialogs/tools_menu.h"

namespace wexa {
namespace {

// A monitor of 1920 x 1080 shows the screens as a handheld of its own pixel size would, in the
// middle of the monitor: a title bar, labels and buttons of a handheld's size, not blown up to the
// monitor's.
class LargeScreen : public Journey {
 protected:
  LargeScreen() {
    setenv("WEXA_SCREENSHOTS", WEXA_SCREENS_FOLDER, /*replace=*/0);
    std::filesystem::create_directories(std::getenv("WEXA_SCREENSHOTS"));
    device.model = kDesktop;
  }

  PixelRect RectOf(int id) {
    for (const ControlInfo& control : ui->Controls()) {
      if (control.id == id) return control.rect;
    }
    ADD_FAILURE() << "no control " << id << ": " << ui->Describe();
    return {};
  }

  // Where the controls of the dialog in front end, in its client pixels.
  int BottomOfControls() {
    int bottom = 0;
    for (const ControlInfo& control : ui->Controls())
      bottom = std::max(bottom, control.rect.bottom);
    return bottom;
  }

  // Its first buttons lie two abreast, no taller than on a handheld.
  void ExpectGridOfButtons(int first, int beside, int below) {
    const PixelRect one = RectOf(first);
    EXPECT_EQ(RectOf(beside).top, one.top);
    EXPECT_GT(RectOf(beside).left, one.left);
    EXPECT_EQ(RectOf(below).left, one.left);
    EXPECT_GT(RectOf(below).top, one.top);
    EXPECT_LE(one.Height(), 56 * 2);
  }

  void PressDownUntil(int id) {
    for (int presses = 0; presses < 10 && ui->FocusedId() != id; ++presses) {
      ui->PressKey(Key::kDown);
    }
    ASSERT_EQ(ui->FocusedId(), id) << ui->Describe();
  }
};

TEST_F(LargeScreen, AMonitorShowsTheScreensOfAHandheldOf640By480AndTheKeysWorkThem) {
  Start();
  ui->PressKey(Key::kEnter);
  ASSERT_EQ(ui->DialogId(), main_menu::kPortrait.id) << ui->Describe();
  EXPECT_EQ(TitleBarHeight(), 52);
  EXPECT_EQ(ui->Front().ScreenRect(), (PixelRect{640, 300 + 52, 1280, 780}));
  ExpectGridOfButtons(main_menu::kListPoints, main_menu::kNavigation, main_menu::kTrack);
  Inspect("main_menu");

  ui->PressKey(Key::kDown);
  EXPECT_EQ(ui->FocusedId(), main_menu::kTrack);
  ui->PressKey(Key::kUp);
  ui->PressKey(Key::kRight);
  ASSERT_EQ(ui->FocusedId(), main_menu::kNavigation);
  ui->PressKey(Key::kEnter);
  ASSERT_EQ(ui->FocusedId(), navigation_menu::kSetupRoute) << ui->Describe();
  ui->PressKey(Key::kEnter);
  PressDownUntil(route_menu::kImport);
  ui->PressKey(Key::kEnter);

  // A small form stays small: it takes the top of the handheld's screen, as it would there.
  ASSERT_EQ(ui->DialogId(), import_forms::kRoute.id) << ui->Describe();
  EXPECT_LT(BottomOfControls(), ui->Front().ClientRect().Height() / 2);
  EXPECT_LE(RectOf(import_forms::kFormatList).Height(), 2 * 24);
  Inspect("route_import");
  ui->PressKey(Key::kEnter);
  ASSERT_TRUE(ui->IsListOpen());
  Inspect("route_import_formats");
  ui->PressKey(Key::kEscape);
  ui->PressKey(Key::kEscape);
  EXPECT_EQ(ui->Title(), L"Navigation");
}

TEST_F(LargeScreen, DeviceIniSetsTheScaleAndThePenReachesOnlyTheScreenInFront) {
  device.device_lines = "scale = 3\n";
  Start();
  ui->PressKey(Key::kEnter);
  EXPECT_EQ(TitleBarHeight(), 78);
  // A handheld of 960 x 720.
  EXPECT_EQ(ui->Front().ScreenRect(), (PixelRect{480, 180 + 78, 1440, 900}));
  ExpectGridOfButtons(main_menu::kListPoints, main_menu::kNavigation, main_menu::kTrack);
  ui->Press(L"Quit");
  EXPECT_EQ(ui->BoxText(), L"Do you want to quit WexaVelmora");
  Inspect("quit_box_scale_3");
  ui->Press(L"No");

  ui->Press(L"Tools");
  ASSERT_EQ(ui->DialogId(), tools_menu::kPortrait.id) << ui->Describe();
  Inspect("tools_menu_scale_3");
  // Beside the handheld's screen lies the map, dimmed and out of the pen's reach.
  const PixelPoint corner = ui->Front().ScreenRect().TopLeft();
  ui->Tap(PixelPoint{100, 540} - corner);
  ui->Tap(PixelPoint{1800, 100} - corner);
  EXPECT_EQ(ui->DialogId(), tools_menu::kPortrait.id) << ui->Describe();

  ui->Press(L"Import points");
  ASSERT_EQ(ui->DialogId(), import_forms::kPoints.id) << ui->Describe();
  Inspect("points_import_scale_3");
  ui->Press(L"Cancel");
  ui->Press(L"Back");
  ui->Press(L"Back");
  EXPECT_TRUE(IsOnMap());
}

// The program itself, filling an X display of 1920 x 1080 that says it has 96 pixels an inch.
class FullMonitor : public RealProgram {
 protected:
  FullMonitor() {
    x_screen = {"-screen", "0", "1920x1080x24", "-dpi", "96"};
    device.model = kDesktop;
    device.device_lines = "screen = full\n";
  }

  // Whether the title bar crosses the screen at that height, 20 pixels in from the handheld's
  // part in its middle, which is 640 x 480.
  bool TitleBarAt(int y) {
    const Colour shown = ToColour(Screenshot().At({640 + 20, y}));
    const auto near = [](int one, int other) { return std::abs(one - other) <= 8; };
    return near(shown.red, 0x1B) && near(shown.green, 0x33) && near(shown.blue, 0x52);
  }

  void Save(std::string_view name) {
    const std::vector<std::uint8_t> png = EncodePng(Screenshot());
    const std::string path = Sprintf("%s/%s-full_1920x1080.png", WEXA_SCREENS_FOLDER, name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  }
};

TEST_F(FullMonitor, TheKeysAndThePenWorkTheMenuInTheHandheldsPart) {
  std::filesystem::create_directories(WEXA_SCREENS_FOLDER);
  Launch();
  // The splash screen stands in the middle over the dimmed map, which passes for the map's panel.
  WaitForMap();
  EXPECT_TRUE(Eventually([&] { return TitleBarAt(10); })) << "the map is not in front";
  PressKeys({"Return"});
  EXPECT_TRUE(Eventually([&] { return TitleBarAt(300 + 10); })) << "no menu in the middle";
  EXPECT_FALSE(TitleBarAt(300 + 52 + 10)) << "a title bar of more than 52 pixels";
  Save("main_menu");

  // "Back", the last of two columns of five, leaves it.
  Click({1120, 300 + 52 + 4 * 85 + 42});
  EXPECT_TRUE(Eventually([&] { return TitleBarAt(10) && !TitleBarAt(300 + 10); }));

  PressKeys({"Return", "Up", "Left", "Return", "Return"});
  EXPECT_EQ(program->Wait(), 0);
}

}  // namespace
}  // namespace wexa
