#include "walk.h"

namespace wexa {
namespace {

constexpr double kMetresPerDegree = kKmPerHalfTurn * 1000 / kDegreesPerHalfTurn;

// Degrees, as the receiver gives them: from -180 to 180.
struct Spot {
  double latitude = 0;
  double longitude = 0;

  // So many metres east and north, the short way round.
  Spot Moved(double east, double north) const {
    const double latitude_to = latitude + north / kMetresPerDegree;
    const double mean_cos = std::cos(DegreesToRadians((latitude + latitude_to) / 2));
    return {latitude_to, std::remainder(longitude + east / kMetresPerDegree / mean_cos, 360)};
  }
};

// A walk that steps over longitude 180, or starts on it.
struct Crossing {
  const char* where;
  Spot start;
  double east;  // metres, of the whole walk
  double north;
  int bearing;
};

constexpr Crossing kCrossings[] = {
    {"Fiji, eastward", {-17.1, 179.998}, 2000, 0, 90},
    {"the Aleutians, westward", {52.2, -179.999}, -1500, 0, 270},
    {"Tuvalu, north-east", {-8.5, 179.9995}, 800, 800, 45},
    {"Kiribati, south-west", {1.9, -179.9993}, -600, -1000, 211},
    {"from 180 itself", {-16.8, 180}, 1200, 0, 90},
    {"from -180 itself", {-16.8, -180}, -1200, 0, 270},
};

class Across180 : public WalkTest {
 protected:
  void FeedAt(Spot spot, float speed) {
    clock.Advance(1000);
    const GpsFix fix{spot.latitude, spot.longitude, speed, 0, 0, 40, GetLocalTimeDays()};
    view.ApplyFix(fix);
    view.AddLiveFix(fix);
  }

  // A fix a second along the walk, up to `share` of it.
  void Walk(const Crossing& crossing, int steps, int of_steps) {
    const double metres = std::hypot(crossing.east, crossing.north) / of_steps;
    for (int step = 0; step <= steps; ++step) {
      const double share = static_cast<double>(step) / of_steps;
      FeedAt(crossing.start.Moved(crossing.east * share, crossing.north * share),
             static_cast<float>(metres * 3.6));
    }
  }

  Point& AddPoint(std::wstring_view name, Spot spot) {
    return *view.MergePoint({name, L"", spot.latitude, spot.longitude}, MergeMode::kAlwaysAdd);
  }
};

// Navigation to the end of the walk and back to its start, from half way, and the statistics of
// the half walked.
TEST_F(Across180, DistancesAndBearingsGoTheShortWayRound) {
  for (const Crossing& crossing : kCrossings) {
    SCOPED_TRACE(crossing.where);
    const Spot end = crossing.start.Moved(crossing.east, crossing.north);
    const double km = std::hypot(crossing.east, crossing.north) / 1000;
    view.ClearRoute();
    view.ClearTrackLayer(kLiveLayer);
    view.AddToRoute(&AddPoint(L"End", end));
    view.AddToRoute(&AddPoint(L"Start", crossing.start));
    view.NavigateTo(0);
    Walk(crossing, 10, 20);
    Update();

    const Point& target = *view.Navigation.RouteTarget;
    EXPECT_NEAR(target.Distance, km / 2, km * 1e-3);
    EXPECT_EQ(target.Bearing, crossing.bearing);
    EXPECT_NEAR(view.Navigation.Progress.TargetApproachSpeed, km * 1000 / 20 * 3.6, km * 2);
    EXPECT_NEAR(view.Navigation.Progress.Last.Distance, km * 1.5, km * 1e-3);
    EXPECT_EQ(view.Navigation.Progress.NextLegCourse, (crossing.bearing + 180) % 360);

    view.ComputeStatistics();
    EXPECT_NEAR(view.Statistics.Summary.Distance, km / 2, km * 1e-3);
    EXPECT_EQ(view.Statistics.Summary.SegmentCount, 1);
  }
}

// The anchor lies 4 m west of the line, and the boat swings about it on both sides.
TEST_F(Across180, AnAnchorageAstrideTheLineIsWatched) {
  const Spot anchor{-16.78, 179.99996};
  view.Alerts.Drift.Set(L"Alarme", 0.1f, 5);
  view.Alerts.Drift.Anchor.SetLatLon(anchor.latitude, anchor.longitude);
  view.ArmDriftAlarm();
  const auto beeps_in_twenty_seconds = [&](double east, double north) {
    int beeps = 0;
    for (int second = 0; second < 20; ++second) {
      FeedAt(anchor.Moved(east, north), 0);
      beeps += Update() == L"Drift alarm";
    }
    return beeps;
  };
  EXPECT_EQ(beeps_in_twenty_seconds(60, 0), 0);
  EXPECT_EQ(beeps_in_twenty_seconds(-60, 50), 0);
  EXPECT_NEAR(view.Tracks.SelectionDistance, 0.078, 0.001);
  EXPECT_EQ(beeps_in_twenty_seconds(90, -60), 3);
  EXPECT_EQ(beeps_in_twenty_seconds(0, 30), 0);
  EXPECT_EQ(beeps_in_twenty_seconds(-150, 0), 3);
}

// Fixes that fall within a metre of the last point are averaged into it: those of a boat lying on
// the line stay there, and do not average to longitude 0.
TEST_F(Across180, FixesAveragedAcrossTheLineStayOnIt) {
  const Spot mooring{-16.78, 180};
  for (int i = 0; i < 10; ++i) FeedAt(mooring.Moved(i % 2 ? 0.3 : -0.3, 0), 0);
  FeedAt(mooring.Moved(0, 200), 0);
  FeedAt(mooring.Moved(0, 400), 0);
  ASSERT_EQ(view.LiveTrack().Count(),
            4);  // a stop leaves a point where it began and one where it ended
  for (const TrackPoint& point : view.LiveTrack()) {
    EXPECT_LT(Metres(std::abs(LongitudeStep(point.Longitude, 1))), 1) << point.Index;
  }
}

TEST_F(Across180, AReefAcrossTheLineRaisesItsAlert) {
  Alert alert;
  alert.SetKind(AlertKind::kProximity);
  alert.Set(L"Watch", L"Son 1", 0.2f);
  view.AddOrUpdateAlert(alert);
  const Spot start{-17.1, -179.99};
  Point reef{L"Reef", L"", start.latitude, 179.999};
  reef.SetAlertName(L"Watch");
  view.MergePoint(reef, MergeMode::kAlwaysAdd);

  std::vector<int> fired;
  for (int step = 0; step <= 40; ++step) {
    FeedAt(start.Moved(step * -50.0, 0), 180);
    if (Update() == L"Alert:\nReef") fired.push_back(step);
  }
  // The reef lies 1,170 m west of the start, 106 m beyond the line; the alert reaches a second of
  // travel further than its 200 m.
  EXPECT_THAT(fired, testing::ElementsAre(19));
}

}  // namespace
}  // namespace wexa
