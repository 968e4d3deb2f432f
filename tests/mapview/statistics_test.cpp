#include <algorithm>
#include <functional>
#include <random>

#include "receiver/walk.h"
#include "walk.h"

namespace wexa {
namespace {

class StatisticsWalk : public WalkTest {
 protected:
  const SectionSummary& Summary() {
    view.ComputeStatistics();
    return view.Statistics.Summary;
  }
  const std::wstring& Text(StatisticsItemId item) { return view.Statistics.Items[item].Value; }
};

TEST_F(StatisticsWalk, WithoutATrackOnlyMemoryAndInternetAreFilled) {
  view.ComputeStatistics();
  std::vector<int> filled;
  for (int item = 0; item < kStatisticsItemCount; ++item) {
    if (!view.Statistics.Items[item].Value.empty()) filled.push_back(item);
  }
  EXPECT_THAT(filled, testing::ElementsAre(70, 72, 73, 74, 77, 78, 80, 81));
}

TEST_F(StatisticsWalk, AWalkWithAStopAndAGap) {
  WalkNorth(101);  // 1 km in 100 s
  for (int i = 0; i < 50; ++i) Feed({.place = {0, 1000.1}, .speed = 0});
  Feed({{0, 1010}});
  Feed({.place = {0, 5000}, .seconds = 48});
  Feed({.place = {0, 5020}, .speed = 72});

  const SectionSummary& summary = Summary();
  EXPECT_NEAR(summary.Distance, 1.03, 1e-4);
  EXPECT_NEAR(Seconds(summary.TotalTime), 200, 0.01);
  EXPECT_NEAR(Seconds(summary.AccumulatedTime), 152, 0.01);
  EXPECT_NEAR(Seconds(summary.StationaryTime), 2 + 49 + 48, 0.01);
  EXPECT_NEAR(Metres(summary.MaximumSpeed->Position.Latitude), 5020, 0.01);
  EXPECT_EQ(Text(kStatAverageSpeed), FormatSpeed(1.03f / 152 * 3600, Units::kMetric, true));
  EXPECT_EQ(Text(kStatMaximumSpeed), FormatSpeed(72, Units::kMetric));
  EXPECT_EQ(Text(kStatPointCount), L"105/7500");
  EXPECT_EQ(Text(kStatSegmentCount), L"2");

  Select(30, 10);
  EXPECT_NEAR(Summary().Distance, 0.2, 1e-4);
  EXPECT_NEAR(Summary().AverageSpeed, 36, 0.01);
}

TEST_F(StatisticsWalk, AClimbBelowSeaLevelWithAnHoursGap) {
  for (int i = 0; i <= 20; ++i) {
    if (i == 10) view.MarkTrackGap(kLiveLayer);
    Feed({{0, i * 400.0}, 360, -400.0f + static_cast<float>(i) * 10, 0, i == 10 ? 3600 : 4});
  }
  const SectionSummary& summary = Summary();
  EXPECT_EQ(summary.HighestAltitude->Value, -200);
  EXPECT_EQ(summary.Amplitude, 200);
  EXPECT_EQ(summary.Climb.Height, 190);
  EXPECT_NEAR(summary.Climb.Slope, 2.5, 0.01);
  EXPECT_NEAR(Seconds(summary.Climb.Time), 19 * 4, 0.01);
  EXPECT_EQ(summary.Descent.Distance, 0);
}

// Each rising or falling step counts its own time: 30 s up at 36 km/h, a pause of 20 s on top,
// 30 s down. The top point takes the time of the first fix that stood still, a second later; the
// pause itself is neither climb nor descent.
TEST_F(StatisticsWalk, AClimbAndADescentTakeTheTimeOfTheirOwnSteps) {
  for (int i = 0; i <= 30; ++i) Feed({{0, i * 10.0}, 36, static_cast<float>(i)});
  for (int i = 0; i < 20; ++i) Feed({.place = {0, 300}, .speed = 0, .altitude = 30});
  for (int i = 1; i <= 30; ++i) Feed({{0, 300 + i * 10.0}, 36, 30.0f - static_cast<float>(i)});

  const SectionSummary& summary = Summary();
  constexpr double kStepKm = 0.01005;  // 10 m on, 1 m up or down
  EXPECT_NEAR(Seconds(summary.Climb.Time), 31, 0.01);
  EXPECT_NEAR(summary.Climb.Speed, 30 * kStepKm / 31 * 3600, 0.01);
  EXPECT_NEAR(Seconds(summary.Descent.Time), 30, 0.01);
  EXPECT_NEAR(summary.Descent.Speed, 30 * kStepKm / 30 * 3600, 0.01);
  EXPECT_EQ(Text(kStatClimbSpeed), L"35.0km/h");
}

// Walks of 4,500 fixes, one a second, over ground whose climb and descent are known: taken from
// the ground itself, every hundredth of a second. The receiver measures the ground's height, give
// or take its error at each fix.
TEST_F(StatisticsWalk, ClimbAndDescentAreThoseOfTheGroundAndNotOfTheReceiversWandering) {
  constexpr int kFixes = 4500;
  struct Walked {
    Place place;
    double height = 0;
  };
  using Ground = std::function<Walked(double seconds)>;
  using Error = std::function<double(int fix)>;  // metres
  // North at 5 km/h, over ground of the given height in metres along the way.
  const auto straight = [](std::function<double(double)> height) -> Ground {
    return [height](double seconds) {
      const double north = seconds * 5 / 3.6;
      return Walked{{0, north}, height(north)};
    };
  };
  const Ground two_hills = straight([](double x) {
    return 200 + 40 * std::sin(x / 1500 * 2 * kPi) + 10 * std::sin(x / 700 * 2 * kPi);
  });
  const Ground flat = straight([](double) { return 100.0; });
  // The demo's round, about twice, which has dips of 2 to 8 m on its slopes.
  const Ground demo = [walk = WalkAround(0, 0)](double seconds) {
    const SimulatedFix fix = walk(seconds);
    constexpr double kMetresPerDegree = kKmPerHalfTurn * 1000 / kDegreesPerHalfTurn;
    return Walked{{fix.longitude * kMetresPerDegree, fix.latitude * kMetresPerDegree},
                  fix.altitude};
  };
  const Error none = [](int) { return 0.0; };
  // An altitude that wanders by half a metre a second, up to 3 m either way.
  const auto wandering = [](unsigned seed) -> Error {
    return [random = std::mt19937(seed), offset = 0.0](int) mutable {
      offset = std::clamp(offset + (random() % 2 ? 0.5 : -0.5), -3.0, 3.0);
      return offset;
    };
  };
  // A receiver that has just found its position: its altitude leaps 20 m within ten seconds,
  // stumbling on the way, then sinks back over a minute, wobbling less and less, and stays true.
  const Error settling = [](int fix) {
    const double leap = fix < 12 ? 0 : fix < 22 ? 2 * (fix - 12) + (fix % 3 == 0 ? -3 : 0) : 20;
    const double since = std::max(0, fix - 22);
    const double wobble = fix < 90 ? 0.8 * ((fix * 7) % 5 - 2) / 2.0 * std::exp(-since / 40) : 0;
    return leap * std::exp(-since / 15) + wobble;
  };
  const struct {
    const char* what;
    Ground ground;
    Error error;
    int budget_index;   // a budget of 1000 points thins the track
    double most_wrong;  // metres, of the climb and of the descent
  } cases[] = {
      {"two hills", two_hills, none, 3, 3.5},
      {"two hills, thinned", two_hills, none, 0, 3.5},
      // 1 % of its 379 m
      {"the demo's round", demo, none, 3, 3.8},
      {"the demo's round, thinned", demo, none, 0, 3.8},
      // Each measured step, added in the direction of the smoothed altitude, made 143, 111 and 76 m
      // of climb of it.
      {"flat ground, seed 1", flat, wandering(1), 3, 20},
      {"flat ground, seed 2", flat, wandering(2), 3, 20},
      {"flat ground, seed 3", flat, wandering(3), 3, 20},
      {"flat ground, seed 1, thinned", flat, wandering(1), 0, 20},
      // Its mean altitude over the first minute stands some metres above where it started, and
      // counts as a descent.
      {"flat ground, a receiver settling", flat, settling, 3, 7},
  };
  for (const auto& [what, ground, error, budget_index, most_wrong] : cases) {
    SCOPED_TRACE(what);
    view.ClearTrackLayer(kLiveLayer);
    view.Tracks.LiveBudgetIndex = budget_index;
    for (int i = 0; i < kFixes; ++i) {
      const Walked here = ground(i);
      Feed({.place = here.place,
            .speed = 5,
            .altitude = static_cast<float>(here.height + error(i))});
    }
    double climb = 0;
    double descent = 0;
    for (int step = 0; step < (kFixes - 1) * 100; ++step) {
      const double rise = ground((step + 1) / 100.0).height - ground(step / 100.0).height;
      (rise > 0 ? climb : descent) += std::abs(rise);
    }
    EXPECT_NEAR(Summary().Climb.Height, climb, most_wrong);
    EXPECT_NEAR(view.Statistics.Summary.Descent.Height, descent, most_wrong);
  }
}

TEST_F(StatisticsWalk, NavigationItemsDescribeTargetNextAndLast) {
  for (const Place place : {Place{0, 1020}, {2000, 1020}, {2000, -1980}}) {
    view.AddToRoute(&AddPoint(L"P", place));
  }
  view.NavigateTo(0);
  WalkNorth(3);
  view.Navigation.RouteTarget->Distance = -1;  // not measured yet
  view.ComputeStatistics();
  EXPECT_EQ(Text(kStatTargetDistance), L"");

  Update();
  view.ComputeStatistics();
  EXPECT_NE(Text(kStatTargetDistance), L"");
  EXPECT_EQ(Text(kStatTargetSpeed), FormatSpeed(36, Units::kMetric));
  EXPECT_EQ(Text(kStatNextLegCourse), L"90");
  EXPECT_EQ(Text(kStatNextDistance), FormatDistance(3, Units::kMetric));
  EXPECT_EQ(Text(kStatRouteEndCourse), L"135");
  EXPECT_NE(Text(kStatRouteEndArrival), L"");

  view.NavigateTo(2);
  Update();
  view.ComputeStatistics();
  EXPECT_EQ(Text(kStatNextDistance), L"");
  EXPECT_EQ(Text(kStatRouteEndLegCourse), L"135");
  EXPECT_EQ(Text(kStatRouteEndArrival), L"");
}

}  // namespace
}  // namespace wexa
