/*
 * Drives the on-screen buttons, the panel and pen drags on a painted view. PressButton chooses
 * what a drag means, OnDrag then moves the map, the scale or the replay cursor, and Paint brings
 * the screen positions up to date. The tests compare pixels, scales and track indices before and
 * after. The order matters: a drag with no button pressed is refused, and a point's screen
 * position is stale until the next Paint.
 */
#include "painted_view.h"

namespace wexa {
namespace {

using enum OnScreenButton;

class Controls : public PaintedView {
 protected:
  Controls() {
    view.ViewState.Clear(ViewButtonsHidden);
    Paint();
  }

  // Needs a replay cursor, so the tests set one before they ask.
  int ReplayIndex() const { return view.LiveTrack().ReplayCursor->Index; }
};

TEST(ButtonLayout, ARowWhenUprightAndElseAColumn) {
  const OnScreenButton all[] = {kDragZoom, kPan, kReplay, kSelection, kZoomToFit, kZoomToMap};
  const ButtonLayout row = ArrangeButtons({0, 0, 240, 296}, all, 30);
  EXPECT_EQ(row.MapArea, (PixelRect{0, 0, 240, 266}));
  // Three pixels stay free at either end, and six buttons share the rest: (240 - 6) / 6 = 39 wide.
  // Upright, the column has (216 - 6) / 6 = 35 for each.
  EXPECT_EQ(row.Buttons[0], (PixelRect{3, 266, 42, 296}));
  EXPECT_EQ(row.Buttons[5], (PixelRect{198, 266, 237, 296}));
  // Neighbours share the edge at 42, and the earlier button gets it; 43 belongs to the next.
  EXPECT_EQ(row.ButtonAt({42, 296}), kDragZoom);
  EXPECT_EQ(row.ButtonAt({43, 266}), kPan);
  EXPECT_EQ(row.ButtonAt({43, 265}), std::nullopt);

  const ButtonLayout column = ArrangeButtons({0, 0, 320, 216}, all, 30);
  EXPECT_EQ(column.MapArea, (PixelRect{0, 0, 290, 216}));
  EXPECT_EQ(column.Buttons[1], (PixelRect{290, 38, 320, 73}));
}

TEST_F(Controls, TheModesDecideWhichButtonsAreShown) {
  const auto shown = [&] {
    std::string keys;
    const ButtonLayout layout = view.LayoutButtons(kClient);
    for (int i = 0; i < kOnScreenButtonCount; ++i) {
      // A button that is not shown has no rectangle. The digits are positions counted from 1, so
      // 15 means the first and the fifth.
      if (layout.Buttons[i]) keys += std::to_string(i + 1);
    }
    return keys;
  };
  EXPECT_EQ(shown(), "12345");
  view.ViewState.Set(ViewDriftAlarm);
  EXPECT_EQ(shown(), "15");
  view.SetProportionalZoom();
  EXPECT_EQ(shown(), "");
  view.SetAutoZoom();
  view.ViewState.Set(ViewPanelHidden);
  // With neither panel nor buttons, the map gets the whole client area.
  EXPECT_EQ(view.LayoutButtons(kClient).MapArea, kClient);
}

TEST_F(Controls, EveryButtonFaceAndActivityIconHasItsPicture) {
  const PaintState& state = view.Painting;
  const std::pair<const ImageList*, int> lists[] = {
      {&state.ButtonImages, kOnScreenButtonCount},
      {&state.ButtonImagesPressed, kOnScreenButtonCount},
      {&state.Activities.ActivityImages, 7}};
  for (const auto& [images, count] : lists) {
    for (int index = 0; index < count; ++index) {
      canvas.Clear(kBlack);
      canvas.DrawImage(*images, index, {});
      // Counts what stayed black in the 25 by 25 square where the picture goes. A missing picture
      // would leave all 625 pixels black, so at least 101 must have changed.
      EXPECT_LT(CountNear({12, 12}, kBlack, 12), 25 * 25 - 100) << index;
    }
  }
}

TEST_F(Controls, ThePanelHasThreeZonesAndCyclesItsContent) {
  // The gauges take the 25 columns at the left and those from 216 on at the right; the panel
  // begins at row 296.
  EXPECT_EQ(view.PanelZoneAt(kClient, {24, 296}), PanelZone::kBatteryGauge);
  EXPECT_EQ(view.PanelZoneAt(kClient, {25, 296}), PanelZone::kMiddle);
  EXPECT_EQ(view.PanelZoneAt(kClient, {216, 319}), PanelZone::kReceptionGauge);
  EXPECT_EQ(view.PanelZoneAt(kClient, {120, 295}), std::nullopt);

  for (const int mode : {kPanelMotion, kPanelTimes, kPanelCoordinates}) {
    EXPECT_NE(view.CyclePanelMode(), L"");
    EXPECT_EQ(view.GetDisplayField(DisplayPanelMode), mode);
  }
  view.StartManualPan();
  // While the map is panned by hand, the panel keeps its content and gives no message.
  EXPECT_EQ(view.CyclePanelMode(), L"");
  EXPECT_EQ(view.GetDisplayField(DisplayPanelMode), kPanelCoordinates);
}

// Far from the equator a pixel of the pen spans more longitude; the turning view mixes the two.
TEST_F(Controls, WhatIsUnderThePenStaysUnderItAtAnyLatitudeAndRotation) {
  view.SetTurningView(true);
  // No button has been pressed yet, so the drag is not taken.
  EXPECT_FALSE(view.OnDrag(kClient, 40, 0));
  const std::pair<double, int> cases[] = {{0, 0},  {45, 0},  {60, 0},    {-38, 0},
                                          {0, 90}, {60, 30}, {-38, 300}, {70, 135}};
  for (const auto& [latitude, course] : cases) {
    origin = {latitude, 6};
    StandAt(0, 0, course);
    const Point& hut = AddPoint(L"Hut", 30, 20);
    Paint();
    Paint();
    const PixelPoint pen = {hut.ScreenX, hut.ScreenY};

    view.PressButton(kPan);
    // Six drags of 7 and -5 add up to 42 and -30. Several small ones also show whether rounding
    // builds up.
    for (int step = 0; step < 6; ++step) EXPECT_TRUE(view.OnDrag(kClient, 7, -5));
    Paint();
    EXPECT_NEAR(hut.ScreenX, pen.x + 42, 1) << latitude << " " << course;
    EXPECT_NEAR(hut.ScreenY, pen.y - 30, 1) << latitude << " " << course;

    // The second press ends panning and brings the view back to the fix, so the hut returns to its
    // exact pixel.
    view.PressButton(kPan);
    Paint();
    EXPECT_EQ(hut.ScreenX, pen.x);
    EXPECT_EQ(hut.ScreenY, pen.y);
  }
}

TEST_F(Controls, BeforeTheFirstFixTheViewStaysWhereItWasPanned) {
  for (int pan = 0; pan < 2; ++pan) {
    view.PressButton(kPan);
    view.OnDrag(kClient, 40, -70);
    const double longitude = view.Transform.ViewCentre.Longitude;
    // There is no fix to go back to, so ending the pan must leave the centre alone. The second
    // round starts from the moved centre.
    view.PressButton(kPan);
    Paint();
    EXPECT_NEAR(view.Transform.ViewCentre.Longitude, longitude, 1e-12);
  }
}

TEST_F(Controls, ADragZoomsByAtMostTwofold) {
  view.PressButton(kDragZoom);
  // Each factor is relative to the scale left by the case before. However long the drag, it stays
  // between a half and two, and NoValue in place of a distance leaves the scale as it was.
  const std::pair<int, float> cases[] = {{60, 1.522f}, {200, 2}, {-150, 0.5f}, {NoValue, 1}};
  for (const auto& [dy, factor] : cases) {
    const float before = view.Transform.UserScale;
    EXPECT_TRUE(view.OnDrag(kClient, 0, dy));
    EXPECT_NEAR(view.Transform.UserScale / before, factor, 0.001);
  }
}

TEST_F(Controls, AReplayDragCarriesItsRemainderAndSkipsGaps) {
  for (const int east : {0, 10, 20}) Record(east, 0);
  view.MarkTrackGap(kLiveLayer);
  for (const int east : {5000, 5010}) Record(east, 0);
  view.SetReplayCursorAtNumber(0);

  // A pixel of the pen is two along the track.
  EXPECT_FALSE(view.OnDrag(kClient, 3, 0));
  EXPECT_TRUE(view.OnDrag(kClient, 3, 0));
  EXPECT_EQ(ReplayIndex(), 1);
  view.OnDrag(kClient, 5, 0);
  // Crossing the gap costs nothing, although the next point lies almost 5 km on; otherwise the
  // cursor would stop at 2.
  EXPECT_EQ(ReplayIndex(), 3);
  view.OnDrag(kClient, 500, 0);
  EXPECT_EQ(ReplayIndex(), 4);
  // What was left of the 500 pixels is dropped at the end of the track. Had it been kept, this
  // small drag back would not move the cursor.
  view.OnDrag(kClient, -6, 0);
  EXPECT_EQ(ReplayIndex(), 2);
}

TEST_F(Controls, ReplayStepsStopAtBothEnds) {
  for (const int east : {0, 10}) Record(east, 0);
  view.SetReplayCursorAtNumber(0);
  const std::pair<int, int> steps[] = {{-1, 0}, {1, 1}, {1, 1}, {-1, 0}};
  for (const auto& [dx, index] : steps) {
    // With NoValue for dy, dx counts points instead of pixels. The second step forward finds the
    // cursor on the last point and leaves it there.
    view.OnDrag(kClient, dx, NoValue);
    EXPECT_EQ(ReplayIndex(), index);
  }
}

TEST_F(Controls, ASecondPressOfFitAlsoCentresTheTrack) {
  for (const int east : {1000, 2000}) Record(east, 0);
  StandAt(1000, 0);
  Paint();
  view.PressButton(kZoomToFit);
  // The fix stands at the west end of the track, so the view must reach 1000 m to both sides of
  // it.
  const float around_fix = view.Transform.UserScale;
  EXPECT_FALSE(view.ViewState.Has(ViewPanning));

  view.PressButton(kZoomToFit);
  EXPECT_TRUE(view.ViewState.Has(ViewPanning));
  // Centred on the track, 500 m to each side will do, which doubles the scale. The centre has left
  // the fix, hence the panning state.
  EXPECT_NEAR(view.Transform.UserScale / around_fix, 2, 0.01);
}

TEST_F(Controls, LeavingZoomToMapKeepsTheScale) {
  for (const OnScreenButton button : {kZoomToMap, kDragZoom}) {
    view.PressButton(kZoomToMap);
    ASSERT_TRUE(view.ModeFlags.Has(ModeZoomToMap));
    // Stands for a scale that the map has imposed, apart from the user's own.
    view.Transform.CurrentScale = view.Transform.UserScale * 3;
    view.PressButton(button);
    EXPECT_FALSE(view.ModeFlags.Has(ModeZoomToMap));
    // The user's scale takes over the current one, so the picture does not jump when the mode
    // ends, whichever button ended it.
    EXPECT_EQ(view.Transform.UserScale, view.Transform.CurrentScale);
  }
}

}  // namespace
}  // namespace wexa
