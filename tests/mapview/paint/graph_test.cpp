#include "mapview/graphs/graph_scale.h"
#include "mapview/paint/palette.h"
#include "painted_view.h"

namespace wexa {
namespace {

class TrackGraph : public PaintedView {
 protected:
  // The plot lies between the header with its legend and the lower legend.
  static constexpr int kTop = 34;
  static constexpr int kBottom = 306;
  static constexpr int kMiddle = (kTop + kBottom) / 2;

  // An even climb, of one point for every 100 m.
  void Climb(int from, int to) {
    for (int i = from; i <= to; ++i) Record(100 * i, 0, static_cast<float>(10 * i));
  }

  bool Draw() { return view.DrawTrackGraph(&canvas, kClient, choice, position); }

  GraphChoice choice = {.Series = {GraphSeries::kAltitude}};
  GraphPosition position;
};

TEST_F(TrackGraph, NeedsATrackWithALengthAlongItsAxis) {
  EXPECT_FALSE(Draw());
  Record(0, 0);
  Record(0, 0);
  EXPECT_FALSE(Draw());
  choice.ByTime = true;
  EXPECT_TRUE(Draw());
}

TEST_F(TrackGraph, PlotsTheWholeTrackOrAWindowAroundTheCursor) {
  Climb(0, 100);
  ASSERT_TRUE(Draw());
  EXPECT_GT(CountNear({4, kBottom - 4}, kRed), 0);
  EXPECT_GT(CountNear({120, kMiddle}, kRed), 0);
  EXPECT_GT(CountNear({235, kTop + 4}, kRed), 0);

  position.Cursor = 0;
  position.Zoom = 2;
  ASSERT_TRUE(Draw());
  EXPECT_GT(CountNear({236, kMiddle + 2}, kRed), 0);
  EXPECT_GT(Count({1, kTop, 2, kBottom}, kBlack), 100);
  EXPECT_TRUE(Shows({60, 317}, kBlack));
  EXPECT_TRUE(Shows({180, 317}, kWhite));
}

TEST_F(TrackGraph, FollowsAGrowingTrackWithAWindowOfTheSameWidth) {
  Climb(0, 50);
  position.Zoom = 2;
  Draw();
  EXPECT_EQ(position.Cursor, 50);
  EXPECT_EQ(position.ScrollMax, 49);

  position.Cursor = position.ScrollMax;
  Climb(51, 100);
  Draw();
  EXPECT_EQ(position.Cursor, 100);
  EXPECT_NEAR(position.Zoom, 4, 0.01);

  // A reset takes the growth as seen.
  Climb(101, 200);
  EXPECT_FALSE(view.DrawTrackGraph(nullptr, kClient, choice, position));
  Draw();
  EXPECT_NEAR(position.Zoom, 4, 0.01);
}

TEST_F(TrackGraph, AGapBreaksTheCurve) {
  for (const int east : {0, 1000}) Record(east, 0, 0);
  view.MarkTrackGap(kLiveLayer);
  for (const int east : {2000, 3000}) Record(east, 0, 100);
  Draw();
  EXPECT_EQ(CountNear({120, kMiddle}, kRed, 60), 0);
  view.ModeFlags.Set(ModeJoinFarPoints);
  Draw();
  EXPECT_GT(CountNear({120, kMiddle}, kRed), 0);
}

TEST_F(TrackGraph, AnAverageIsDrawnOnTheAxisOfItsSeries) {
  Record(0, 0, 0).SmoothedAltitude = 250;
  Record(1000, 0, 1000).SmoothedAltitude = 250;
  choice.Series = {GraphSeries::kAltitude, GraphSeries::kSmoothedAltitude, GraphSeries{99}};
  Draw();
  EXPECT_GT(CountNear({200, (kMiddle + kBottom) / 2}, kBlue, 1), 0);
}

TEST_F(TrackGraph, ALongLegendTakesASecondLine) {
  using enum GraphSeries;
  constexpr Colour kViolet{255, 0, 255};
  Climb(100, 200);
  choice.Series = {kSmoothedAltitude, kSmoothedSpeed, kSmoothedSignal, kClimbRate};
  Draw();
  EXPECT_GT(Count({25, kTop, 200, kTop + 10}, kViolet), 0);
}

TEST(GraphScale, TakesTheLargestUnitOfTimeThatRoundsToOneOrMore) {
  struct Case {
    double seconds;
    std::wstring label;
    double step;
  };
  const Case cases[] = {{200000, L"2J", 172800}, {1935, L"1H", 3600}, {1000, L"20mn", 1200},
                        {100, L"2mn", 120},      {24, L"20sec", 20},  {3, L"3sec", 3},
                        {0.1, L"1sec", 1}};
  for (const Case& test : cases) {
    const GraphScale scale = TimeScale(static_cast<float>(43 * kSecondsPerDay / test.seconds), 43);
    EXPECT_EQ(scale.Label, test.label);
    EXPECT_NEAR(scale.Step * kSecondsPerDay, test.step, 0.01);
  }
}

}  // namespace
}  // namespace wexa
