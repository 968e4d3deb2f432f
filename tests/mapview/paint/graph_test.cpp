/*
 * Draws graphs of recorded tracks and checks the pixels. The fixture records points, Draw passes
 * the current choice and position to the view, and the tests count colours at places worked out
 * from the edges of the plot or compare whole texts with Reads. Drawing also changes the position,
 * so successive draws in one test build on each other. The last test needs no view and checks the
 * step of a time axis.
 */
#include "core/drawing/pens_and_fonts.h"
#include "core/drawing/text_block.h"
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

  // True when the graph shows `text` as it would look alone in `box`: every pixel of the text's
  // outline is the same.
  bool Reads(std::wstring_view text, const PixelRect& box, const Font& font, Colour colour,
             TextAlign align) const {
    Bitmap alone(kClient.Size());
    Canvas pen(alone);
    pen.SetFont(font);
    DrawTextBlock(text, box, pen, std::nullopt, colour, align);
    // The box starts inside out, so the first inked pixel sets all four edges; right and bottom
    // are exclusive.
    PixelRect ink = {kClient.right, kClient.bottom, 0, 0};
    for (int y = 0; y < alone.Height(); ++y) {
      for (int x = 0; x < alone.Width(); ++x) {
        if (alone.At({x, y}) == ToPixel(kWhite)) continue;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
               std::max(ink.bottom, y + 1)};
      }
    }
    // The background between the letters is compared too, so another text or a curve in the same
    // spot makes this fail.
    for (int y = ink.top; y < ink.bottom; ++y) {
      for (int x = ink.left; x < ink.right; ++x) {
        if (screen.At({x, y}) != alone.At({x, y})) return false;
      }
    }
    // A text that leaves no ink skips the loops above and must not count as read.
    return !ink.IsEmpty();
  }

  GraphChoice choice = {.Series = {GraphSeries::kAltitude}};
  GraphPosition position;
};

TEST_F(TrackGraph, NeedsATrackWithALengthAlongItsAxis) {
  EXPECT_FALSE(Draw());
  // Both points are at one place: the distance axis has no length, but time passes between them.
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

  // With the cursor on the first point, the left half of the window lies before the track. The
  // curve starts at mid-width and is near half height at the right edge.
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

  // Growth is followed from ScrollMax. The track doubles from 5 to 10 km, so the zoom goes from 2
  // to 4 and the window stays 2.5 km wide.
  position.Cursor = position.ScrollMax;
  Climb(51, 100);
  Draw();
  EXPECT_EQ(position.Cursor, 100);
  EXPECT_NEAR(position.Zoom, 4, 0.01);

  // A reset takes the growth as seen.
  Climb(101, 200);
  // Without a canvas the call returns false but still updates the position's state. Following the
  // growth to 20 km would otherwise have made the zoom 8.
  EXPECT_FALSE(view.DrawTrackGraph(nullptr, kClient, choice, position));
  Draw();
  EXPECT_NEAR(position.Zoom, 4, 0.01);
}

TEST_F(TrackGraph, AGapBreaksTheCurve) {
  for (const int east : {0, 1000}) Record(east, 0, 0);
  view.MarkTrackGap(kLiveLayer);
  for (const int east : {2000, 3000}) Record(east, 0, 100);
  Draw();
  // The gap covers the middle third of the width, and the level parts lie at the bottom and top of
  // the plot. Only a joining line brings red within 60 pixels of the centre.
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
  // On an altitude axis from 0 to 1000 m, 250 m lies a quarter of the way up, midway between
  // kMiddle and kBottom.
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

TEST_F(TrackGraph, TheLegendGivesTheAxisEndsAndTheHeaderTheValuesAtTheCursor) {
  const float altitudes[] = {120, 300, 500, 200};
  for (int i = 0; i < 4; ++i) Record(100 * i, 0, altitudes[i]).Speed = 4.0F + static_cast<float>(i);
  choice.Series = {GraphSeries::kAltitude, GraphSeries::kSpeed, GraphSeries::kClimbRate};
  position.Cursor = 1;
  ASSERT_TRUE(Draw());

  // Reads compares pixels, so these fonts and boxes must match those of the graph exactly; a
  // change of layout there has to be repeated here.
  const ViewMetrics& metrics = view.Metrics;
  const int panel = metrics.PanelHeight;
  const int legend = metrics.FontHeight * 4 / 5;
  const Font small = GetCachedFont(metrics.LabelFontWidth * 7 / 10, legend);
  const Font header = GetCachedFont(kClient.Width() / 28, panel - 4, kFontSemibold);
  const Font values =
      GetCachedFont(metrics.LabelFontWidth * 9 / 10, metrics.FontHeight, kFontSemibold);
  const int right = kClient.Width() - 2;
  using enum TextAlign;
  constexpr Colour kThirdCurve{0, 255, 0};
  // One unit beyond the data each way. Speed starts at 0, so the lower legend skips it.
  const PixelRect upper = {25, panel, right, panel + legend - 1};
  const PixelRect lower = {25, kBottom, right, kBottom + legend - 1};
  EXPECT_TRUE(Reads(L"Alt: 501m", upper, small, kRed, kLeft));
  EXPECT_TRUE(Reads(L"Spd: 8.0km/h", upper.Moved(55, 0), small, kBlue, kLeft));
  EXPECT_TRUE(Reads(L"Alt: 119m", lower, small, kRed, kLeft));
  // With the speed skipped, the climb rate moves up to the second place, 55 pixels along, but
  // keeps its colour.
  EXPECT_TRUE(Reads(L"ClbSpd: -1.0m/mn", lower.Moved(55, 0), small, kThirdCurve, kLeft));

  // The second point, a second after the first and 206 m from it, the climb included.
  const PixelRect top_half = {2, 1, right, (panel - 4) / 2 + 1};
  const PixelRect bottom_half = {2, (panel - 4) / 2 + 3, right, panel - 3};
  EXPECT_TRUE(Reads(L"300m", {2, 2, right, panel - 4}, header, kRed, kCentre));
  EXPECT_FALSE(Reads(L"500m", {2, 2, right, panel - 4}, header, kRed, kCentre));
  EXPECT_TRUE(Reads(L"5.0km/h", top_half, values, kBlue, kRight));
  // The climb is 180 m over 100 m of ground, and the square root of 32400 + 10000 is about 206.
  EXPECT_TRUE(Reads(L"206m", top_half, values, kBlack, kLeft));
  EXPECT_TRUE(Reads(L"0.0m/mn", bottom_half, values, kThirdCurve, kRight));
  EXPECT_TRUE(Reads(L"1s", bottom_half, values, kBlack, kLeft));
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
    // The scale makes 43 units span test.seconds. 1935 s is 0.54 hours and rounds to 1H; 1000 s is
    // 0.28 hours, which rounds to none, so it is taken as 16.7 minutes and becomes 20mn.
    const GraphScale scale = TimeScale(static_cast<float>(43 * kSecondsPerDay / test.seconds), 43);
    EXPECT_EQ(scale.Label, test.label);
    EXPECT_NEAR(scale.Step * kSecondsPerDay, test.step, 0.01);
  }
}

}  // namespace
}  // namespace wexa
