/*
 * Draws a satellite view into a small bitmap and checks single pixels or compares whole pictures.
 * The fixture supplies two satellites on opposite sides of the sky, and tests change the receiver,
 * the input, the view or the clock before they draw again. The view carries state from one Draw to
 * the next, such as the last complete cycle, the eased heading and the length of the silence, so
 * the number and order of Draw calls matter.
 */
#include "gps/satellite_view.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/files/buffered_file.h"
#include "gps/nmea_state.h"
#include "support/fake_clock.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

constexpr Colour kUsed{0, 0, 224};
constexpr Colour kUnused{112, 112, 112};
constexpr Colour kRed{255, 0, 0};

// The picture is 240 x 180: the horizon lies 85 pixels around 120, 90.
class SatelliteViewTest : public testing::Test {
 protected:
  SatelliteViewTest() {
    receiver.NmeaFlags.Set(SatellitesComplete);
    receiver.Satellites[0] = {.Prn = 4, .Snr = 45, .Elevation = 30, .Azimuth = 45};
    // The negative signal stands for a satellite that is not used: it is drawn in grey, and its
    // bar is as high as the signal without its sign.
    receiver.Satellites[1] = {.Prn = 9, .Snr = -30, .Elevation = 30, .Azimuth = 225};
    receiver.SatellitesInView = 2;
  }

  Bitmap Draw() {
    Canvas canvas(screen);
    view.Draw(canvas, screen.Bounds(), receiver, input);
    // Returns a copy, so a picture that a test keeps does not change with later calls.
    return screen;
  }

  bool Shows(PixelPoint point, Colour colour) const { return screen.At(point) == ToPixel(colour); }
  auto Count(Colour colour) const { return std::ranges::count(screen.Pixels(), ToPixel(colour)); }

  FakeClock clock;
  Bitmap screen{{240, 180}};
  NmeaState receiver;
  SkyViewInput input;
  SatelliteView view;
};

TEST_F(SatelliteViewTest, TheFlatPlotPutsTheHeadingUp) {
  Draw();
  // Azimuth 45 lies 43 pixels right of and 43 above the centre 120, 90, which gives 163, 47;
  // azimuth 225 is its mirror image at 77, 133.
  EXPECT_TRUE(Shows({163, 47}, kUsed));
  EXPECT_TRUE(Shows({163 - 8, 47}, kUsed) && Shows({163 - 12, 47}, kWhite));
  EXPECT_TRUE(Shows({77, 133}, kUnused));
  EXPECT_TRUE(Shows({129, 80}, kRed));

  // Both headings are set, or the view would only ease towards 90 by a few degrees in the next
  // picture. Azimuth 45 then appears at 45 - 90 = -45, up and to the left.
  view.ViewHeading = input.heading = 90;
  Draw();
  EXPECT_TRUE(Shows({77, 47}, kUsed));
}

TEST_F(SatelliteViewTest, TheDomeLiftsSatellitesOffTheGround) {
  view.SetMode(1);
  view.SetAngles(90, 0, 0);
  Draw();
  EXPECT_TRUE(Shows({163, 55}, kUsed));
  EXPECT_TRUE(Shows({163, 80}, kUnused)) << "its stem";
}

TEST_F(SatelliteViewTest, BarsAreAsHighAsTheSignals) {
  view.SetMode(2);
  Draw();
  EXPECT_TRUE(Shows({60, 3}, kUsed));
  EXPECT_TRUE(Shows({180, 52}, kWhite) && Shows({180, 58}, kUnused));
}

TEST_F(SatelliteViewTest, KeepsTheLastCompleteCycleAndGreysItWhenThePortCloses) {
  const Bitmap complete = Draw();
  // The empty state has lost the SatellitesComplete flag too, so the view must go on showing what
  // it kept.
  receiver = {};
  EXPECT_TRUE(Draw() == complete);

  input.port_closed = true;
  Draw();
  EXPECT_TRUE(Shows({163, 47}, kUnused));
}

TEST_F(SatelliteViewTest, TheHeadingEasesAlongTheShorterArc) {
  view.ViewHeading = 350;
  input.heading = 8;
  // From 350 to 8 is 18 degrees through north, taken in steps of at most 5 per picture; the last
  // step is cut to 3, and the heading then stays.
  for (const int expected : {355, 0, 5, 8, 8}) {
    Draw();
    EXPECT_EQ(view.ViewHeading, expected);
  }
}

TEST_F(SatelliteViewTest, FourSilentSecondsRaiseTheAlarm) {
  const Bitmap calm = Draw();
  clock.Advance(4000);
  EXPECT_TRUE(Draw() == calm);
  // Exactly 4000 ms is still calm; the alarm starts at 4001.
  clock.Advance(1);
  EXPECT_FALSE(Draw() == calm);
  ++receiver.SentenceCount;
  EXPECT_TRUE(Draw() == calm);

  clock.Advance(5000);
  input.reset_activity = true;
  EXPECT_TRUE(Draw() == calm);
}

TEST_F(SatelliteViewTest, TheCompassShowsBearingsButNeitherSatellitesNorTheAlarm) {
  view.CompassOnly = true;
  view.SetMode(2);
  input.bearings[1] = 135;
  const Bitmap compass = Draw();
  EXPECT_TRUE(Shows({160, 130}, {96, 96, 255}));
  EXPECT_EQ(Count(kUsed), 0);
  clock.Advance(5000);
  EXPECT_TRUE(Draw() == compass);
}

TEST_F(SatelliteViewTest, AnyNumbersAndAnySizeCanBeDrawn) {
  view.SetAngles(std::numeric_limits<double>::infinity(), std::nan(""), INT_MIN);
  input.heading = receiver.CurrentFix.Course = INT_MAX;
  Draw();
  clock.Advance(5000);
  for (const int in_view : {-1, 0, 999}) {
    for (const int side : {0, 1, 20}) {
      receiver.SatellitesInView = in_view;
      screen = Bitmap({side, side});
      // Nine steps from the flat mode, with 2 followed by 0, end on the flat mode again.
      view.SetMode(static_cast<int>(view.ViewMode) + 1);
      Draw();
    }
  }
  EXPECT_EQ(view.ViewMode, SkyViewMode::kFlat);
  // A NaN or an infinity in either angle would keep the sum from being 0.
  EXPECT_EQ(view.DomeTurn + view.DomeTilt, 0);
}

TEST_F(SatelliteViewTest, TheRecordsAnglesAreBroughtIntoRange) {
  const TempDevice device;
  BufferedFile file;
  ASSERT_TRUE(file.Open(L"\\config", BufferedFile::kWriteText));
  // The third and fifth numbers wrap at 360 (380 gives 20, -10 gives 350), the fourth is held
  // within 0 to 90, and mode 7 falls back to 0.
  for (const char* line : {"SatDsp|1|2|380.0|120.0|400|\n", "SatDsp|0|7|-1e300|-5|-10|\n"}) {
    EXPECT_EQ(view.ReadRecord(line), LineRead::kTaken);
    view.WriteRecord(file);
  }
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(device.Read(L"\\config"), "SatDsp|1|2|20.0|90.0|40|\nSatDsp|0|0|0.0|0.0|350|\n");
}

}  // namespace
}  // namespace wexa
