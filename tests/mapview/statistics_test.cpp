#include <algorithm>
#include <functional>
#include <random>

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

// A walk north at 5 km/h, a fix a second, over ground of the given height in metres along the way.
// The truth is taken from the ground itself, every 10 cm.
TEST_F(StatisticsWalk, ClimbAndDescentAreThoseOfTheGroundAndNotOfTheReceiversWandering) {
  constexpr double kMetresPerFix = 5 / 3.6;
  constexpr int kFixes = 4500;
  using Height = std::function<double(double)>;
  const Height two_hills = [](double x) {
    return 200 + 40 * std::sin(x / 1500 * 2 * kPi) + 10 * std::sin(x / 700 * 2 * kPi);
  };
  const Height flat = [](double) { return 100.0; };
  // The altitude that a receiver gives wanders by half a metre a second, up to 3 m either way.
  const auto wandering = [](unsigned seed) -> Height {
    return [random = std::mt19937(seed), offset = 0.0](double) mutable {
      offset = std::clamp(offset + (random() % 2 ? 0.5 : -0.5), -3.0, 3.0);
      return 100 + offset;
    };
  };
  const struct {
    const char* what;
    Height ground;
    Height measured;
    int budget_index;   // a budget of 1000 points thins the track
    double most_wrong;  // metres, of the climb and of the descent
  } cases[] = {
      {"two hills", two_hills, two_hills, 3, 3.5},
      {"two hills, thinned", two_hills, two_hills, 0, 3.5},
      // Each measured step, added in the direction of the smoothed altitude, made 143, 111 and 76 m
      // of climb of it.
      {"flat ground, seed 1", flat, wandering(1), 3, 40},
      {"flat ground, seed 2", flat, wandering(2), 3, 40},
      {"flat ground, seed 3", flat, wandering(3), 3, 40},
  };
  for (const auto& [what, ground, measured, budget_index, most_wrong] : cases) {
    SCOPED_TRACE(what);
    view.ClearTrackLayer(kLiveLayer);
    view.Tracks.LiveBudgetIndex = budget_index;
    for (int i = 0; i < kFixes; ++i) {
      const double x = i * kMetresPerFix;
      Feed({.place = {0, x}, .speed = 5, .altitude = static_cast<float>(measured(x))});
    }
    double climb = 0;
    double descent = 0;
    for (double x = 0; x < (kFixes - 1) * kMetresPerFix; x += 0.1) {
      const double step = ground(x + 0.1) - ground(x);
      (step > 0 ? climb : descent) += std::abs(step);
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
