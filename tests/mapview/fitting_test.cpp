/*
 * Checks the scale, centre and rotation that a view chooses for its contents, and the limits it
 * sets on values given by hand. The tests place points and tracks in metres, update the view and
 * compare its width in metres or the pixels where points land. Zoom and rotation move to their
 * targets step by step, so some tests count the steps and others jump to the end. Fitted extents
 * come out 2.5 percent larger than their contents, which explains widths such as 4100 for 4000 m.
 */
#include <cmath>

#include "walk.h"

namespace wexa {
namespace {

class Fitting : public WalkTest {
 protected:
  double WidthInMetres() const {
    // The scale is in pixels to half a turn, so the quotient is a part of half a turn.
    return Metres(view.Transform.ScreenSpanX / view.Transform.CurrentScale);
  }

  int StepsToSettle() {
    // The step returns true while something still moves. The bound turns an animation that never
    // settles into a failed test instead of a hang.
    int steps = 0;
    while (steps < 5000 && view.AnimateZoomAndRotation(false)) ++steps;
    return steps;
  }
};

TEST(ViewMetricsTest, DoubleBeyondADiagonalOf600) {
  // This diagonal is exactly 600, which is not yet beyond it; 480 by 640 has one of 800.
  EXPECT_EQ(MapView({0, 0, 360, 480}).Metrics.ButtonSize, 30);
  EXPECT_EQ(MapView({0, 0, 480, 640}).Metrics.ButtonSize, 60);
}

TEST_F(Fitting, AutoZoomShowsTheTrackAndTheActivePoints) {
  WalkNorth(101);
  const Point& active = AddPoint(L"Active", {4000, 500});
  // 90 km away, but merely displayed, so it must not widen the view.
  AddPoint(L"Displayed", {90000, 0}).SetDisplayMode(PointDisplayMode::kDisplayed);
  Update();
  EXPECT_NEAR(Metres(view.Transform.ViewCentre.Longitude), 2000, 1);
  EXPECT_NEAR(Metres(view.Transform.ViewCentre.Latitude), 500, 1);
  EXPECT_NEAR(WidthInMetres(), 4100, 1);
  // 4100 m on 230 pixels is 17.8 m to a pixel, which puts 2000 m at 112 pixels from the centre and
  // 500 m at 28.
  EXPECT_EQ(active.ScreenX, 120 + 112);
  EXPECT_EQ(active.ScreenY, 160);

  // Two pixels are 36 m, or 3.6 steps of the walk.
  const TrackDrawing& drawing = view.LiveTrack().Drawing();
  EXPECT_NEAR(drawing.VisibleNodes().size(), 30, 1);
  ASSERT_EQ(drawing.DisplayNodes().back().point, view.LiveTrack().Last());
  EXPECT_EQ(drawing.DisplayNodes().back().screen, (PixelPoint{120 - 112, 160 - 28}));
}

TEST_F(Fitting, WhileNavigatingTheGpsPointIsTheCentreAndTheCourseIsUp) {
  Point& target = AddPoint(L"East", {1000, 0});
  view.NavigateTo(view.AddToRoute(&target));
  view.SetTurningView(true);
  view.DisplayFlags.Clear(DisplaySmoothRotate);
  Go({.place = {0, 0}, .course = 90});
  Update();
  EXPECT_EQ(view.Points.Gps->ScreenY, 160);
  EXPECT_EQ(target.ScreenX, 120);
  // The centre is fixed on the boat, so the target must fit in the upper half: 1025 m on 155
  // pixels places 1000 m at 151. East is up, hence no sideways offset.
  EXPECT_EQ(target.ScreenY, 160 - 151);
}

TEST_F(Fitting, ProportionalZoomFollowsTheSpeedAndItsAnimationEnds) {
  view.SetProportionalZoom();
  for (const auto& [speed, metres] : {std::pair{100.0f, 4000}, {0.0f, 50}}) {
    Go({.speed = speed});
    EXPECT_LT(StepsToSettle(), 2000);
    EXPECT_NEAR(WidthInMetres(), metres, 0.1);
  }
}

TEST_F(Fitting, RotationTakesTheShorterWayRound) {
  view.Transform.TargetRotation = 10;
  view.AnimateZoomAndRotation(true);
  view.Transform.TargetRotation = 350;
  // One degree a step through north: 10 down to 0, then on to 350. The long way would take 340.
  EXPECT_EQ(StepsToSettle(), 20);
  EXPECT_EQ(view.Transform.RotationIndex, 350);
}

TEST_F(Fitting, ManualScaleAndCentreStayWithinLimits) {
  view.StartManualPan();
  const Point& far = AddPoint(L"Far", {1.9e7, 0});
  // A scale of zero is held at four half turns across the screen. A huge one, and one that is not
  // a number, both end at 18.5 m.
  for (const auto& [scale, metres] : {std::pair{0.0f, Metres(4)}, {1e30f, 18.5}, {NAN, 18.5}}) {
    view.Transform.UserScale = scale;
    Update();
    EXPECT_NEAR(WidthInMetres() / metres, 1, 1e-4);
  }

  view.SetCentre({0.7, -1.5});
  // Latitude is held at a quarter turn, the pole, and longitude at half a turn; neither wraps
  // round.
  EXPECT_EQ(view.Transform.ViewCentre, (HalfTurnPosition{0.5, -1}));
  // A centre that is not a number leaves the previous one in place.
  view.SetCentre({NAN, 0});
  Update();
  EXPECT_EQ(view.Transform.ViewCentre, (HalfTurnPosition{0.5, -1}));
  EXPECT_GT(view.Transform.GetProjector().ToScreen({100, 0}).x, far.ScreenX);
}

TEST_F(Fitting, AutoZoomAtAPoleEnds) {
  // At 90 degrees these three longitudes are the same spot, and the length of a degree of
  // longitude shrinks to nothing, which could send the scale to zero or infinity.
  for (const double longitude : {-170, 10, 175}) {
    view.MergePoint(Point(L"", L"", 90, longitude), MergeMode::kAlwaysAdd);
  }
  view.MergePoint(Point(L"", L"", 89.99, 40), MergeMode::kAlwaysAdd);
  view.Transform.TargetRotation = 37;
  view.AnimateZoomAndRotation(true);
  Update();
  EXPECT_TRUE(std::isnormal(view.Transform.CurrentScale.load()));
  EXPECT_LE(std::abs(view.Transform.CentreLatitudeDegrees), 90);
}

TEST_F(Fitting, ZoomToFitCentresOnlyWhenAsked) {
  WalkNorth(101);
  view.SetManualZoom();
  Update();
  view.ZoomToFit(FitMode::kScale);
  // The centre stays on the fix at the north end of the track, so 1000 m must fit on either side:
  // 2050 m on 310 pixels of height, converted to 230 of width.
  EXPECT_NEAR(WidthInMetres(), 2050.0 * 230 / 310, 1);
  view.ZoomToFit(FitMode::kScaleAndCentre);
  // Centred on the track, half of that is enough.
  EXPECT_NEAR(WidthInMetres(), 1025.0 * 230 / 310, 1);

  view.AddToRoute(&AddPoint(L"East", {3000, 500}));
  view.ZoomToFit(FitMode::kWholeRoute);
  // The route point lies 3000 m to one side of the centre, so both sides together need 6000 m.
  EXPECT_NEAR(Metres(230 / view.Transform.UserScale), 6150, 1);
}

TEST(ScaleBarTest, ShowsOneSignificantDigit) {
  const struct {
    float metres;
    Units units;
    const wchar_t* label;
  } cases[] = {
      {95.1f, Units::kMetric, L"100m"},    {140, Units::kMetric, L"100m"},
      {151, Units::kMetric, L"200m"},      {150, Units::kImperial, L"500ft"},
      {200, Units::kImperial, L"0.100mi"}, {140, Units::kNautical, L"100m"},
  };
  for (const auto& test : cases) {
    // The first argument is in pixels to a kilometre, so 65 pixels span the metres of the case:
    // 150 m is 492 ft, shown as 500ft.
    EXPECT_EQ(ScaleBarValue(65 / test.metres * 1000, 65, test.units).Label, test.label);
  }
}

}  // namespace
}  // namespace wexa
