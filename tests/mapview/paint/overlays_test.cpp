/*
 * Paints a view with tracks, points, alarms and instruments, and checks the pixels where each
 * overlay should or should not be. Most tests place the position with StandAt, add points or
 * fixes, paint, and look at places given by At in metres east and north of it. Several keep a copy
 * of the screen and compare it after a change. The last tests add a second thread, to check the
 * timing and the locks between painting and receiving.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "mapview/paint/altitude_range.h"
#include "mapview/paint/colour_table.h"
#include "mapview/paint/label_text.h"
#include "mapview/paint/palette.h"
#include "mapview/paint/point_draw_rate.h"
#include "painted_view.h"
#include "platform/system/device_folder.h"

namespace wexa {
namespace {

// These are indices into ColourTable, and they also serve as track styles.
constexpr int kMagenta = 13;
constexpr int kCyan = 11;
constexpr Colour kBand{96, 96, 255};

class Overlays : public PaintedView {
 protected:
  // A point shown as its icon alone.
  Point& AddFlag(std::wstring_view name, double east, double north) {
    // The first call puts the icon file in a program folder and loads the icons. This has to
    // precede ResolvePointIcon, and later calls skip it because the folder is then set.
    if (view.ProgramFolder.empty()) {
      PrepareDeviceFolder();
      device.Write(L"\\Program\\Flag.bmp", device.Read(L"\\Program Files\\WexaVelmora\\Flag.bmp"));
      view.ProgramFolder = L"\\Program";
      view.LoadPointIcons();
    }
    Point& point = AddPoint(name, east, north);
    point.Flags.Set(PointHideGroup);
    point.Flags.Set(PointHideName);
    point.SetIconName(L"Flag");
    view.ResolvePointIcon(point);
    EXPECT_GT(point.IconIndex, 0);
    return point;
  }
};

TEST_F(Overlays, ATrackChangesStyleWithoutABreakAndBreaksAtAGap) {
  StandAt(0, 0);
  style = kMagenta;
  Record(-100, 50);
  style = kCyan;
  Record(-60, 50);
  Record(-20, 50);
  view.MarkTrackGap(kLiveLayer);
  Record(20, 50);
  Record(60, 50);
  Paint();
  // A line takes the style of the point it starts from: the one from -100 to -60 is magenta
  // although it ends at a cyan point.
  EXPECT_TRUE(Shows(At(-80, 50), ColourTable[kMagenta]));
  EXPECT_TRUE(Shows(At(-40, 50), ColourTable[kCyan]));
  EXPECT_TRUE(Shows(At(0, 50), kWhite));
  EXPECT_TRUE(Shows(At(40, 50), ColourTable[kCyan]));

  view.ModeFlags.Set(ModeJoinFarPoints);
  Paint();
  EXPECT_TRUE(Shows(At(0, 50), ColourTable[kCyan]));

  view.SetTrackStyle(kLiveLayer, kMagenta);
  Paint();
  EXPECT_TRUE(Shows(At(40, 50), ColourTable[kMagenta]));
}

TEST_F(Overlays, ATrackThatLeavesTheViewAndReturnsIsNotJoinedAcrossIt) {
  StandAt(0, 0);
  style = kMagenta;
  Record(-50, 20);
  style = kCyan;
  Record(-50, 50);
  // This point is far outside the view. Leaving it out and joining its neighbours would draw a
  // false line along north 50.
  Record(0, 5000);
  Record(50, 50);
  Record(50, 20);
  Paint();
  EXPECT_EQ(CountNear(At(0, 50), ColourTable[kCyan]), 0);
  EXPECT_TRUE(Shows(At(50, 35), ColourTable[kCyan]));
}

TEST_F(Overlays, ThinLinesOfOtherLayersAreDashedAndLieUnderTheLiveTrack) {
  StandAt(0, 0);
  style = kMagenta;
  for (const int east : {-100, 100}) Record(east, 50, 0, 1);
  style = MakeColourWord(kMagenta, 2);
  for (const int east : {-100, 100}) Record(east, 80, 0, 2);
  style = kCyan;
  for (const int north : {60, 100}) Record(90, north);
  Paint();
  const auto drawn = [&](int north) {
    return Count(PixelRect::At(At(-50, north), {100, 1}), ColourTable[kMagenta]);
  };
  EXPECT_GT(drawn(50), 30);
  // Of 100 pixels, the thin line colours some but not all, as it is dashed; the line of width 2
  // below has no holes.
  EXPECT_LT(drawn(50), 90);
  EXPECT_EQ(drawn(80), 100);
  EXPECT_TRUE(Shows(At(90, 80), ColourTable[kCyan]));
  // The magenta line runs on to east 100, so white here shows that the live track has a white edge
  // that cuts through what lies under it.
  EXPECT_TRUE(Shows(At(91, 80), kWhite));
}

TEST_F(Overlays, OnlyTheSectionBetweenTheCursorsIsHighlighted) {
  for (int east = -100; east <= 100; east += 10) Record(east, 0);
  // Numbers count from 0, so 4 is at east -60 and 10 at east 0. SetSelectionCursor fixes one end
  // where the replay cursor stands, so the cursor must be moved before and after it.
  view.SetReplayCursorAtNumber(4);
  view.SetSelectionCursor();
  view.SetReplayCursorAtNumber(10);
  Paint();
  EXPECT_TRUE(Shows(At(-35, 0), kGreen));
  EXPECT_EQ(CountNear(At(-85, 0), kGreen), 0);
  EXPECT_EQ(CountNear(At(35, 0), kGreen), 0);

  // Of a section that leaves the view, only its end is in sight: a single point, and no line.
  Record(5000, 0);
  // The section now runs from the first point to the one just added, on which the view centres.
  view.SetReplayCursorAtNumber(0);
  view.SetSelectionCursor();
  view.SetReplayCursorAtNumber(21);
  Paint();
  EXPECT_NEAR(view.Transform.CentreLongitudeDegrees, Place(5000, 0).Longitude, 1e-9);
  EXPECT_EQ(CountNear(At(-20, 0), kGreen, 10), 0);
}

TEST_F(Overlays, TheDriftCircleStaysAroundTheAnchor) {
  const auto [latitude, longitude] = Place(30, 0);
  view.Alerts.Drift.Anchor.SetLatLon(latitude, longitude);
  // 0.08 km, or 80 m: around the anchor at east 30 the rim crosses the axis at -50 and 110,
  // wherever the position is.
  view.Alerts.Drift.Threshold = 0.08f;
  view.ViewState.Set(ViewDriftAlarm);
  StandAt(0, 0);
  Paint();
  for (const PixelPoint rim : {At(-50, 0), At(110, 0), At(30, 80), At(30, -80)}) {
    EXPECT_GT(CountNear(rim, kRed, 6), 0);
  }
}

// Below the sea as above it, the band holds the whole track.
TEST_F(Overlays, TheBandSpansWholeStepsAndNeverNone) {
  struct Case {
    std::vector<float> altitudes;
    Units units;
    float lowest, highest;
  };
  // The steps are 50 m or 100 feet: 312 and 377 m are about 1024 and 1237 feet, which gives 1000
  // to 1300. A flat track on a step gets the next step as its top. The top stays at least one step
  // above the sea, so -120 and -110 give -150 to 50.
  const Case cases[] = {
      {{}, Units::kMetric, 0, 50},
      {{}, Units::kImperial, 0, 100 / kFeetPerMetre},
      {{312, 377}, Units::kMetric, 300, 400},
      {{312, 377}, Units::kImperial, 1000 / kFeetPerMetre, 1300 / kFeetPerMetre},
      {{2000, 2000}, Units::kMetric, 2000, 2050},
      {{20, -30}, Units::kMetric, -50, 50},
      {{-120, -110}, Units::kMetric, -150, 50},
      {{-30}, Units::kImperial, -100 / kFeetPerMetre, 100 / kFeetPerMetre},
      {{-50}, Units::kMetric, -50, 50},
  };
  for (const Case& test : cases) {
    // The cases share one layer, so it is emptied first, and the sums are updated before the range
    // is read.
    view.ClearTrackLayer(kLiveLayer);
    for (const float altitude : test.altitudes) Record(0, 0, altitude);
    view.UpdateTrackSums();
    const AltitudeRange range = AltitudeRangeOf(view.LiveTrack(), test.units);
    EXPECT_NEAR(range.Lowest, test.lowest, 0.01);
    EXPECT_NEAR(range.Highest, test.highest, 0.01);
  }
}

TEST_F(Overlays, TheBandShowsTheProfileOverDistance) {
  view.DisplayFlags.Set(DisplayAltitudeGraph);
  StandAt(0, 0);
  Record(5000, 0, 300);
  Record(6000, 0, 400);
  Record(7000, 0, 300);
  Paint();
  const int base = view.Painting.MapAreaRect.bottom - 5;
  // The band runs from 300 to 400 m over 2 km. The profile passes half height at a quarter and
  // three quarters of the width, and at mid-width it is at its peak, well above these rows.
  EXPECT_GT(CountNear({60, base - 35}, kBand, 1), 0);
  EXPECT_GT(CountNear({179, base - 35}, kBand, 1), 0);
  EXPECT_EQ(CountNear({120, base - 35}, kBand, 10), 0);
}

TEST_F(Overlays, AFarTargetsLabelStaysInSightAndTheInstrumentsMakeWay) {
  view.DisplayFlags.Set(DisplayMovingDirection);
  StandAt(0, 0);
  view.NavigateTo(view.AddToRoute(&AddPoint(L"Summit", 0, 2000)));
  view.SetManualZoom();
  Paint();
  // The target is 2000 m north, out of view, so its marker is held 80 m up on the line towards it.
  EXPECT_EQ(view.Painting.MarkerScreenY, At(0, 80).y);
  EXPECT_TRUE(Shows(At(0, 40), RouteColourFor(false)));
  const PixelPoint top_corner = {222, 18};
  const PixelPoint bottom_corner = {222, 267};
  EXPECT_TRUE(Shows(top_corner, kRed));

  view.StartManualPan();
  view.OnDrag(kClient, 0, -130);
  Paint();
  // The compass is looked for in green after the pan and in red before it.
  EXPECT_EQ(CountNear(top_corner, kGreen, 10), 0);
  EXPECT_GT(CountNear(bottom_corner, kGreen, 10), 0);
}

TEST_F(Overlays, AWayLabelStandsClearOfItsPointsIcon) {
  StandAt(0, 0);
  const int side = view.Metrics.IconSize;
  // Far enough from the top for the icon to stand above its point, and so near that it hangs below.
  for (const int north : {70, 150}) {
    SCOPED_TRACE(north);
    Point& point = AddFlag(L"Viewpoint", 0, north);
    Paint();
    const PixelPoint place = At(0, north);
    const int icon_top =
        place.y - 3 - side >= view.Painting.MapAreaRect.top ? place.y - 3 - side : place.y + 3;
    const PixelRect icon = PixelRect::At({place.x - side / 2, icon_top}, {side, side});
    // This copy has the icon without its label, so any difference inside the icon's box comes from
    // the label.
    const Bitmap bare = screen;

    point.Flags.Set(PointShowCourseDistance);
    Paint();
    for (int y = icon.top; y < icon.bottom; ++y) {
      for (int x = icon.left; x < icon.right; ++x) {
        ASSERT_EQ(screen.At({x, y}), bare.At({x, y}))
            << "the label covers the icon at " << x << ", " << y;
      }
    }
    view.DeletePoint(point);
  }
}

TEST_F(Overlays, TheInstrumentsLeaveACornerThatAPointTakesForTheirOtherOne) {
  view.DisplayFlags.Set(DisplayMovingDirection);
  StandAt(0, 0);
  const auto compass_near = [&](PixelPoint centre) { return CountNear(centre, kRed, 10) > 0; };
  const PixelPoint top_compass = {222, 18};
  const PixelPoint bottom_compass = {222, 267};

  // Its icon stands where the compass usually does.
  AddFlag(L"Viewpoint", 102, 108);
  Paint();
  EXPECT_FALSE(compass_near(top_compass));
  EXPECT_TRUE(compass_near(bottom_compass));
  // The icon is 22 pixels square and ends 3 pixels above its point at (222, 40): 15 to 37 down,
  // 211 to 233 across.
  const PixelRect icon = {211, 15, 233, 37};
  // The same icon is painted with and without the compass; equal pixels mean that the compass
  // covered none of it.
  const Bitmap with_compass = screen;
  view.DisplayFlags.Clear(DisplayMovingDirection);
  Paint();
  EXPECT_TRUE(with_compass.Cropped(icon) == screen.Cropped(icon));

  // With both corners taken, the compass keeps its own.
  view.DisplayFlags.Set(DisplayMovingDirection);
  AddFlag(L"Jetty", 102, -137);
  Paint();
  EXPECT_TRUE(compass_near(top_compass));
  EXPECT_FALSE(compass_near(bottom_compass));

  // A label where the scale bar usually stands.
  const auto bar_at = [&](int top) { return Count({5, top, 25, top + 1}, kBlack) == 20; };
  EXPECT_TRUE(bar_at(17));
  AddPoint(L"Hut", -80, 108);
  Paint();
  EXPECT_FALSE(bar_at(17));
  EXPECT_TRUE(bar_at(288));
}

TEST_F(Overlays, ATappedPointHasACalloutForFiveSeconds) {
  StandAt(0, 0);
  Point& point = AddPoint(L"Hut", 0, 70);
  point.Flags.Set(PointHideName);
  Paint();
  const Bitmap plain = screen;

  // The hit test itself starts the callout. The name is hidden, so the black pixels above the
  // point come from the callout.
  ASSERT_EQ(view.HitTestPoint(At(0, 70)).point, &point);
  Paint();
  EXPECT_GT(CountNear(At(0, 85), kBlack, 15), 30);
  clock.Advance(4000);
  Paint();
  EXPECT_TRUE(screen == plain);
}

TEST(LabelText, FollowsThePointsOptions) {
  using enum LabelDetail;
  struct Case {
    Flags<PointFlags> flags;
    LabelDetail detail;
    float km, days;
    std::wstring text;
  };
  const std::wstring way = L" (45/" + FormatDistance(2, Units::kMetric);
  // The flags decide under kAsChosen, while kFullName overrides the hidden names. The time to go
  // appears for the route leg, where 0.0625 days is 1h30, and at 3 m the whole line of course and
  // distance is dropped.
  const Case cases[] = {
      {{}, kAsChosen, 2, 0, L"Alps\nHut"},
      {PointHideName, kAsChosen, 2, 0, L"Alps"},
      {{PointHideGroup, PointHideName}, kAsChosen, 2, 0, L""},
      {{PointHideGroup, PointHideName}, kFullName, 2, 0, L"Alps\nHut"},
      {PointHideGroup, kEverything, 2, 0, L"Alps\nHut\n" + way + L")"},
      {{PointHideGroup, PointRouteLeg}, kAsChosen, 2, 0.0625f, L"Hut\n" + way + L"/1h30)"},
      {{PointHideGroup, PointShowCourseDistance}, kAsChosen, 2, 3, L"Hut\n" + way + L")"},
      {{PointHideGroup, PointShowCourseDistance}, kAsChosen, 0.003f, 0, L"Hut"},
  };
  for (const Case& test : cases) {
    Point point(L"Hut", L"Alps", 45, 6);
    point.Flags = test.flags;
    point.Bearing = 45;
    point.Distance = test.km;
    point.TimeToGo = test.days;
    EXPECT_EQ(LabelText(point, test.detail, Units::kMetric), test.text);
  }
}

TEST_F(Overlays, TheGaugeShowsTheSignalOfACurrentFixAndCrossesAClosedPort) {
  // Paints first, then samples one pixel in each of the five bars, which are 4 pixels apart; a bar
  // that is not white is lit.
  const auto lit_bars = [&] {
    Paint();
    int lit = 0;
    for (int bar = 0; bar < 5; ++bar) lit += !Shows({236, 300 + 4 * bar}, kWhite);
    return lit;
  };
  view.ViewState.Set(ViewPortOpen);
  StandAt(0, 0);
  EXPECT_EQ(lit_bars(), 4);
  view.Live.MarkLost();
  EXPECT_EQ(lit_bars(), 0);

  const PixelRect gauge = {220, 297, 240, 319};
  EXPECT_EQ(Count(gauge, kRed), 0);
  view.ViewState.Clear(ViewPortOpen);
  Paint();
  EXPECT_GT(Count(gauge, kRed), 30);
}

// However often the screen is painted, only the update judges the alarms and the navigation, and
// it leaves its news for the banner, and nothing of the paint's own.
TEST_F(Overlays, OnlyTheUpdateJudgesAlarmsAndNavigation) {
  StandAt(0, 0);
  view.NavigateTo(view.AddToRoute(&AddPoint(L"Hut", 0, 500)));
  view.Alerts.Drift.Set(L"Alarme", 0.1f, 5);
  view.Alerts.Drift.Anchor.SetLatLon(Place(0, 0).Latitude, Place(0, 0).Longitude);
  view.ArmDriftAlarm();
  view.UpdateView(kClient);
  EXPECT_EQ(view.StatusMessage, L"");
  EXPECT_EQ(view.Painting.MarkerScreenY, NoValue);

  // This is 10 m from the target and 490 m from an anchor with a limit of 100 m, so both the
  // arrival and the alarm are due. The loop calls the view's paint alone, and neither may happen
  // until UpdateView.
  StandAt(0, 490);
  for (int second = 0; second < 10; ++second) {
    clock.Advance(1000);
    view.Paint(canvas, kClient, banner, true);
  }
  EXPECT_TRUE(view.Navigation.IsNavigating());
  EXPECT_EQ(view.Alerts.Drift.NextBeepTime, 0);
  EXPECT_EQ(banner, L"");

  view.UpdateView(kClient);
  EXPECT_EQ(view.StatusMessage, L"End of\nnavigation");
  EXPECT_FALSE(view.Navigation.IsNavigating());
  EXPECT_NE(view.Alerts.Drift.NextBeepTime, 0);
}

TEST_F(Overlays, OnlyAlertsAreAnnouncedInRed) {
  const PixelRect box = {0, 136, 240, 184};
  banner = L"Alert:\nShallow water";
  Paint();
  EXPECT_GT(Count(box, kRed), 50);
  // Without the word Alert on its first line, the banner is blue.
  banner = L"Drift alarm";
  Paint();
  EXPECT_EQ(Count(box, kRed), 0);
  EXPECT_GT(Count(box, kBlue), 50);
}

TEST_F(Overlays, TheNetIconChangesBetweenPaintsAndLeavesNoTrace) {
  ActivityIcons& icons = view.Painting.Activities;
  // The grid puts lines in the background, so the last comparison also shows that the pixels under
  // the icon are restored.
  view.DisplayFlags.Set(DisplayGrid);
  Paint();
  const Bitmap idle = screen;

  view.SetNetActivity(Activity::kDownloading);
  ASSERT_TRUE(icons.IsOutdated(false));
  icons.Refresh(canvas, false);
  const Bitmap downloading = screen;
  EXPECT_FALSE(downloading == idle);
  EXPECT_FALSE(icons.IsOutdated(false));

  clock.Advance(ActivityIcons::kStalledAfterMs + 1);
  icons.Refresh(canvas, false);
  EXPECT_FALSE(screen == downloading);

  view.SetNetActivity(Activity::kNone);
  icons.Refresh(canvas, false);
  EXPECT_TRUE(screen == idle);
}

TEST_F(Overlays, TheActivityIconsKeepClearOfAPointAtTheTopOfTheMap) {
  StandAt(0, 0);
  AddFlag(L"Viewpoint", 10, 118);
  Paint();
  const Bitmap idle = screen;
  view.SetNetActivity(Activity::kDownloading);
  view.Painting.Activities.Refresh(canvas, false);
  const PixelRect top_half = {0, 0, 240, 148};
  EXPECT_TRUE(screen.Cropped(top_half) == idle.Cropped(top_half));
  // The bottom half must differ, or the check above would pass with no icon drawn at all.
  EXPECT_FALSE(screen == idle);
}

TEST(PointDrawRate, FollowsLargeChangesDownToAFloor) {
  // The results fit the number of points drawn in 200 ms: 50 in 10 ms give 1000. 48 is too close
  // to 50 to change the rate, 50 in a second would give 10 but stops at 25, and a time of 0 keeps
  // the old rate.
  EXPECT_EQ(NextPointDrawRate(50, 50, 10), 1000);
  EXPECT_EQ(NextPointDrawRate(50, 48, 200), 50);
  EXPECT_EQ(NextPointDrawRate(50, 50, 1000), 25);
  EXPECT_EQ(NextPointDrawRate(50, 50, 0), 50);
}

// The rate measures the points alone: a paint that waits for the receiver's turn with the track
// is no slower at drawing them.
TEST_F(Overlays, ThePointRateLeavesOutTheWaitForTheLocks) {
  for (int east = -100; east < 100; east += 4) AddPoint(L"Post", east, 30);
  StandAt(0, 0);
  Paint();
  ASSERT_EQ(view.Points.VisiblePointsList.size(), 51U);
  ASSERT_EQ(view.Points.PointDrawRate, 50);

  // Declared outside the block, so that the join comes after the lock is released; joining inside
  // it would wait forever.
  std::thread painter;
  {
    const auto receiver = view.LockTracks();
    painter = std::thread([&] {
      view.UpdateView(kClient);
      view.Paint(canvas, kClient, banner, true);
    });
    // Real time, to let the painter reach the lock. The fake clock then jumps a second during its
    // wait, which would lower the rate if it were counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    clock.Advance(1000);
  }
  painter.join();
  EXPECT_EQ(view.Points.PointDrawRate, 50);
}

TEST_F(Overlays, PaintsAndGraphsSurviveFixesThatTrimTheTrackUnderThem) {
  view.DisplayFlags.Set(DisplayAltitudeGraph);
  view.ModeFlags.Set(ModeTrailingTrack);
  view.Tracks.TrailingTrackLength = 0.2f;
  std::atomic<int> fixes = 0;
  std::jthread receiver([&](const std::stop_token& stop) {
    // The count is atomic, since the painting loop reads it to know when enough fixes have come.
    for (; !stop.stop_requested(); ++fixes) {
      const auto [latitude, longitude] = Place(100 * std::sin(fixes / 20.0), 0);
      const GpsFix fix = {latitude, longitude, 18, 100, 90, 40, 3500 + fixes / kSecondsPerDay};
      view.ApplyFix(fix);
      view.AddLiveFix(fix);
      // Now and then the whole layer goes, not just its tail, while the other thread paints.
      if (fixes % 500 == 499) view.ClearTrackLayer(kLiveLayer);
    }
  });

  GraphPosition position;
  // Runs for at least 50 paints and 1000 fixes, so a slow receiver still gets to clear the layer.
  for (int paint = 0; paint < 50 || fixes < 1000; ++paint) {
    view.PressButton(paint % 3 ? OnScreenButton::kReplay : OnScreenButton::kSelection);
    view.OnDrag(kClient, -20, 0);
    view.UpdateView(kClient);
    view.Paint(canvas, kClient, banner, true);
    view.DrawTrackGraph(&canvas, kClient, {.Series = {GraphSeries::kSpeed}}, position);
    if (paint % 7 == 0) view.CropTrackToSelection();
    // Locks are not fair: without a pause the painter can take the track lock again at once, and
    // under the thread sanitizer the receiver then waits for minutes between fixes.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The receiver may still be running. This lock is declared after it and so is released before
  // the jthread's destructor asks it to stop and joins it; the other order could deadlock.
  const auto lock = view.LockTracks();
  // The limit is 0.2 km; fixes lie at most 5 m apart, which leaves room for one step.
  EXPECT_LE(view.LiveTrack().LengthKm(false), 0.21);
}

}  // namespace
}  // namespace wexa
