#include "platform/ui/screen_layout.h"

#include <gmock/gmock.h>

namespace wexa {
namespace {

struct Case {
  const char* what;
  PixelSize screen;
  double pixels_per_inch;  // 0: unknown
  double setting;          // 0: none
  double scale;
  PixelSize layout;
};

constexpr Case kCases[] = {
    // A handheld's pixel sizes, seen on a monitor, are laid out by their pixels.
    {"240x320 window", {240, 320}, 96, 0, 1, {240, 320}},
    {"176x220 window", {176, 220}, 96, 0, 176.0 / 240, {176, 220}},
    {"480x640 window", {480, 640}, 96, 0, 2, {480, 640}},
    {"800x480 window", {800, 480}, 96, 0, 2, {800, 480}},
    {"481x640 window", {481, 640}, 96, 0, 481.0 / 240, {481, 640}},
    {"600x800 window", {600, 800}, 96, 0, 2.5, {600, 800}},
    // A monitor shows what a 480 x 640 handheld shows, turned as the monitor is.
    {"full HD monitor", {1920, 1080}, 96, 0, 2, {640, 480}},
    {"monitor standing", {1080, 1920}, 96, 0, 2, {480, 640}},
    {"1024x768 window", {1024, 768}, 96, 0, 2, {640, 480}},
    {"4K monitor", {3840, 2160}, 139, 0, 2, {640, 480}},
    // A dense screen, and one whose size is not known, are filled.
    {"tablet", {2560, 1600}, 300, 0, 1600.0 / 240, {2560, 1600}},
    {"unknown size", {1920, 1080}, 0, 0, 4.5, {1920, 1080}},
    // The setting holds, but never beyond what the screen holds.
    {"set on a monitor", {1920, 1080}, 96, 3, 3, {960, 720}},
    {"set on a tablet", {2560, 1600}, 300, 2, 2, {640, 480}},
    {"set beyond the screen", {240, 320}, 96, 2, 1, {240, 320}},
    {"set to fill", {1920, 1080}, 96, 4.5, 4.5, {1920, 1080}},
};

TEST(ScreenLayoutTest, AMonitorGetsAHandheldsLayoutAndOtherScreensAreFilled) {
  for (const Case& one : kCases) {
    SCOPED_TRACE(one.what);
    const double scale = ChooseLayoutScale(one.screen, one.pixels_per_inch, one.setting);
    EXPECT_DOUBLE_EQ(scale, one.scale);
    EXPECT_EQ(LayoutSizeFor(one.screen, scale), one.layout);
  }
}

TEST(ScreenLayoutTest, APhysicalSizeThatCannotBeRightCountsAsUnknown) {
  EXPECT_NEAR(PixelsPerInch({1920, 1080}, 508, 286), 96, 0.1);
  EXPECT_EQ(PixelsPerInch({1920, 1080}, 0, 0), 0);
  EXPECT_EQ(PixelsPerInch({1920, 1080}, 16, 9), 0);
  EXPECT_EQ(PixelsPerInch({1920, 1080}, 5080, 2860), 0);
}

}  // namespace
}  // namespace wexa
