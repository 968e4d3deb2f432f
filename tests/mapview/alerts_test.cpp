/*
 * Feeds made-up fixes to a view and notes at which of them an alert or the drift alarm is
 * announced. Define leaves one alert in force, so the message that Go returns for a fix can be
 * traced to it. The drift alarm is tested by time instead: the clock moves on a second, with or
 * without a fix, and Update tells whether it sounded. Thresholds of distance and altitude are in
 * kilometres, whereas places and altitudes are fed in metres.
 */
#include "walk.h"

namespace wexa {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class AlertWalk : public WalkTest {
 protected:
  void Define(AlertKind kind, float threshold, Flags<AlertFlag> flags) {
    // Replaces the alert of the previous case, so that index 0 is the one under test.
    view.DeleteAlert(0);
    Alert alert;
    alert.AlertFlags = flags;
    alert.SetKind(kind);
    alert.Set(L"Watch", L"Son 1", threshold);
    view.AddOrUpdateAlert(alert);
  }

  Point& AddWatchedPoint(Place place) {
    Point point = PointAt(L"Rock", place);
    // The point refers to its alert by name, so the tests define the alert before they add the
    // point.
    point.SetAlertName(L"Watch");
    // The returned point is the one in the view's list, not the local one, so later changes to its
    // flags take effect.
    return *view.MergePoint(point, MergeMode::kAlwaysAdd);
  }

  // Where the alert fires on a run from 1 km south of the origin to 1 km north of it.
  std::vector<int> RunNorth() {
    std::vector<int> fired;
    // 41 fixes, 50 m apart. A point at the origin is approached up to 0 and left behind after it.
    for (int north = -1000; north <= 1000; north += 50) {
      if (Go({{0, 1.0 * north}}) == L"Alert:\nRock") fired.push_back(north);
    }
    return fired;
  }

  void DropAnchor() {
    view.Alerts.Drift.Set(L"Alarme", 0.1f, 5);
    view.Alerts.Drift.Anchor.SetLatLon(0, 0);
    view.ViewState.Set(ViewDriftAlarm);
  }

  // With a fix from `boat` each second, or else with none.
  int BeepsInTwentySeconds(std::optional<Place> boat = {}) {
    int beeps = 0;
    for (int second = 0; second < 20; ++second) {
      boat ? Feed({*boat}) : clock.Advance(1000);
      beeps += Update() == L"Drift alarm";
    }
    return beeps;
  }
};

TEST_F(AlertWalk, AltitudeAndSpeedAlertsFireAtTheRightReadings) {
  using enum AlertKind;
  const struct {
    AlertKind kind;
    float threshold;
    Flags<AlertFlag> flags;
    std::vector<float> readings;
    std::vector<float> fired;
  } cases[] = {
      {kAltitude, 0.5f, AlertRising, {510, 480, 520, 530, 470}, {520}},
      {kAltitude, 0.5f, AlertFalling, {510, 480, 520}, {480}},
      {kAltitude,
       0.5f,
       {AlertRising, AlertFalling},
       {480, 500, 490, 500, 520, 500, 470},
       {520, 470}},
      {kAltitude, 0.5f, {AlertRising, AlertDisabled}, {480, 520}, {}},
      {kUneven, 0.05f, {AlertRising, AlertFalling}, {100, 120, 160, 130, 101}, {160, 101}},
      {kSpeed, 50, AlertRising, {55, 60, 58, 45, 56}, {55, 56}},
      {kSpeed, 50, {AlertRising, AlertRepeat}, {51, 52, 53, 54, 55}, {51, 54}},
      {kSpeed, 50, AlertFalling, {55, 45, 40}, {45}},
  };
  for (const auto& test : cases) {
    Define(test.kind, test.threshold, test.flags);
    std::vector<float> fired;
    for (const float value : test.readings) {
      // One number serves as speed and as altitude; the kind of the alert decides which is
      // watched.
      if (Go({.speed = value, .altitude = value, .seconds = 4}) == L"Alert:\nWatch") {
        fired.push_back(value);
      }
    }
    EXPECT_EQ(fired, test.fired);
  }
  EXPECT_THAT(sounds.Paths(), Each(L"\\Program\\Son 1.wav"));
}

TEST_F(AlertWalk, ARepeatingAlertKeepsItsPaceWhenSummerTimeEnds) {
  Define(AlertKind::kSpeed, 50, {AlertRising, AlertRepeat});
  clock.SetZoneOffsetMinutes(-120);
  std::vector<int> fired;
  for (int reading = 0; reading < 10; ++reading) {
    // Timed by the wall clock, the repeat due at reading 6 would be put off by about an hour.
    if (reading == 4) clock.SetZoneOffsetMinutes(-60);  // the wall clock goes back an hour
    if (Go({.speed = 55, .seconds = 4}) == L"Alert:\nWatch") fired.push_back(reading);
  }
  EXPECT_THAT(fired, ElementsAre(0, 3, 6, 9));
}

TEST_F(AlertWalk, AClimbSpeedAlertWatchesTheDescent) {
  Define(AlertKind::kClimbSpeed, 20, AlertFalling);
  float altitude = 1000;
  for (const auto& [per_minute, sounded] : {std::pair{25, 0u}, {-15, 0u}, {-25, 1u}}) {
    // A change per minute, spread over fixes a second apart. The altitude runs on from case to
    // case, so no jump is taken for a climb or a descent.
    for (int i = 0; i < 40; ++i) Go({.altitude = altitude += static_cast<float>(per_minute) / 60});
    // The count runs over all three cases: the climb and the slow descent add nothing, and 40
    // fixes of fast descent add one sound.
    EXPECT_EQ(sounds.Paths().size(), sounded);
  }
}

TEST_F(AlertWalk, AProximityAlertSoundsOncePerApproachEvenOffScreen) {
  view.SetManualZoom();
  Define(AlertKind::kProximity, 0.195f, {});
  AddWatchedPoint({0, 0});
  // At 200 m the fix is still 5 m outside the 195 m limit; the travel of the coming second covers
  // those.
  EXPECT_THAT(RunNorth(), ElementsAre(-200));  // a second of travel early
  // Having gone 1 km past the point makes the alert ready for the next approach.
  EXPECT_THAT(RunNorth(), ElementsAre(-200));
  view.Alerts.AlertsList[0]->AlertFlags.Set(AlertDisabled);
  EXPECT_THAT(RunNorth(), IsEmpty());
}

TEST_F(AlertWalk, AProximityAlertObeysItsConditions) {
  Define(AlertKind::kProximity, 0.2f, AlertOnTheWay);
  // The run passes 100 m to the side of this point, well inside the limit, but never heads for it.
  Point& beside = AddWatchedPoint({100, 0});
  EXPECT_THAT(RunNorth(), IsEmpty());
  view.DeletePoint(beside);

  Point& ahead = AddWatchedPoint({-30, 0});
  ahead.Flags.Set(PointAlertIfSpeed);
  ahead.Flags.Set(PointAlertIfCourse);
  // The run goes north at a speed between 30 and 40. Course 46 is too far from north, while 320 is
  // 40 degrees off the short way round and passes.
  for (const auto& [speed, course, count] : {std::tuple{40, 0, 0u}, {30, 46, 0u}, {30, 320, 1u}}) {
    ahead.AlertSpeed = static_cast<float>(speed);
    ahead.AlertCourse = course;
    EXPECT_EQ(RunNorth().size(), count);
  }

  view.DeleteAlert(0);
  // The point must let go of an alert that no longer exists, by pointer and by name.
  EXPECT_EQ(ahead.AttachedAlert, nullptr);
  EXPECT_EQ(ahead.AlertName, L"");
}

TEST_F(AlertWalk, TheDriftAlarmSoundsOutsideItsRadiusAndWithoutAFix) {
  DropAnchor();
  EXPECT_GE(BeepsInTwentySeconds(), 3);
  EXPECT_EQ(BeepsInTwentySeconds(Place{80, 0}), 0);
  // The radius is 0.1 km, so 80 m is inside in whichever direction and 120 m is outside.
  EXPECT_EQ(BeepsInTwentySeconds(Place{120, 0}), 3);
  EXPECT_EQ(BeepsInTwentySeconds(Place{0, 80}), 0);
  view.Live.MarkLost();
  EXPECT_EQ(BeepsInTwentySeconds(), 3);
  // Fixes that just stop coming count as lost after ten seconds.
  EXPECT_EQ(BeepsInTwentySeconds(Place{0, 80}), 0);
  // The first ten seconds pass in silence, which leaves room for one beep where a full twenty
  // seconds has three.
  EXPECT_EQ(BeepsInTwentySeconds(), 1);
  EXPECT_THAT(sounds.Paths(), Each(L"\\Program\\Alarme.wav"));

  view.ViewState.Clear(ViewDriftAlarm);
  EXPECT_EQ(BeepsInTwentySeconds(), 0);
}

TEST_F(AlertWalk, NothingDoneToTheViewFoolsTheDriftAlarm) {
  view.SetSelectionCursor();
  DropAnchor();
  view.StartManualPan();
  // The view now looks 5 km away from the boat, yet the boat is 80 m from its anchor: the alarm
  // goes by the fix, not by the centre of the view.
  view.SetCentre(Place{5000, 0}.InHalfTurns());
  EXPECT_EQ(BeepsInTwentySeconds(Place{80, 0}), 0);

  // The reverse case: the view is centred on the anchor while the boat lies outside the radius.
  view.SetCentre({});
  EXPECT_GE(BeepsInTwentySeconds(Place{120, 0}), 3);
  view.ClearTrackLayer(kLiveLayer);
  view.SetAutoZoom();
  EXPECT_GE(BeepsInTwentySeconds(Place{120, 0}), 3);
}

TEST_F(AlertWalk, TheDistanceShownAtAnchorStaysTheAnchorsWhileTheTrackTrails) {
  view.ModeFlags.Set(ModeTrailingTrack);
  // 25 m of track, so the point under the selection cursor, at 5 m north, has been dropped by the
  // end of the walk.
  view.Tracks.TrailingTrackLength = 0.025f;
  Go({{0, 5}});
  view.SetSelectionCursor();
  view.ViewState.Clear(ViewPanning);
  DropAnchor();
  WalkNorth(9);
  Update();
  // The walk ends 80 m from the anchor. Measured from the selected point it would be 75 m, which
  // the tolerance rules out.
  EXPECT_NEAR(view.Tracks.SelectionDistance, 0.08, 0.0005);
}

}  // namespace
}  // namespace wexa
