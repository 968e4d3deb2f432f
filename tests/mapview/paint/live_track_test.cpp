#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "gps/gps_fix.h"
#include "mapview/map_view.h"
#include "mapview/statistics/statistics_item.h"
#include "support/fake_clock.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

constexpr PixelRect kClient = {0, 0, 240, 320};
constexpr int kFixes = 3000;
constexpr double kMetresPerDegree = kKmPerHalfTurn * 1000 / kDegreesPerHalfTurn;

// A day out in a few thousand fixes: laps of a hill, with stops, with the receiver lost for a
// while now and then, and more points than the budget keeps.
struct Outing {
  static constexpr int kLapOfStops = 400;
  static constexpr int kStopFixes = 20;
  static constexpr int kLapOfGaps = 700;
  static constexpr double kGapSeconds = 120;

  static bool IsLostBefore(int i) { return i > 0 && i % kLapOfGaps == 0; }

  static GpsFix At(int i) {
    const bool stopped = i % kLapOfStops >= kLapOfStops - kStopFixes;
    const int moving = stopped ? i - i % kLapOfStops + kLapOfStops - kStopFixes : i;
    const double angle = moving * 0.004 + (i / kLapOfGaps) * 0.3;
    const double radius = 300 + 80 * std::sin(3 * angle);
    const double east = radius * std::sin(angle);
    const double north = radius * std::cos(angle);
    return {.Latitude = 45 + north / kMetresPerDegree,
            .Longitude = 6 + east / kMetresPerDegree / std::cos(DegreesToRadians(45)),
            .Speed = stopped ? 0.0f : 4.5f,
            .Altitude = static_cast<float>(400 + 60 * std::sin(2 * angle)),
            .Course = static_cast<int>(std::lround(angle * 57.3 + 90)) % 360,
            .Signal = static_cast<float>(30 + i % 20),
            .Time = 46000 + (i + (i / kLapOfGaps) * kGapSeconds) / kSecondsPerDay};
  }
};

// A view of the track, with the altitude band, that follows it as the receiver adds to it: north
// up at a fixed scale and centre, as after a pan, or turning and in auto zoom.
class LiveView {
 public:
  enum Kind { kPanned, kFitting };

  explicit LiveView(Kind kind) {
    view.Tracks.LiveBudgetIndex = 0;  // 1000 points
    view.DisplayFlags.Clear(DisplaySmoothRotate);
    view.DisplayFlags.Clear(DisplaySmoothZoom);
    view.DisplayFlags.Clear(DisplayGrid);
    if (kind == kFitting) {
      view.SetTurningView(true);
    } else {
      view.StartManualPan();
      view.Transform.UserScale = static_cast<float>(kKmPerHalfTurn * 1000 / 4);  // 4 m a pixel
      view.Transform.ViewCentre = {45 / kDegreesPerHalfTurn, 6 / kDegreesPerHalfTurn};
      view.Transform.RecentreFromRotated();
    }
  }

  void Receive(int i) {
    if (Outing::IsLostBefore(i)) view.MarkTrackGap(kLiveLayer);
    Receive(Outing::At(i));
  }

  void Receive(const GpsFix& fix) {
    view.ApplyFix(fix);
    view.AddLiveFix(fix);
  }

  void Paint() {
    view.UpdateView(kClient);
    view.Paint(canvas, kClient, banner, true);
  }

  // The box that fitting is given, and the one of the display nodes where they now are.
  std::pair<FitExtent, FitExtent> RotatedBoxes() {
    FitExtent fresh;
    for (const DisplayNode& node : view.LiveTrack().Drawing().DisplayNodes()) {
      fresh.Include(view.Transform.ToRotated(PositionOf(*node.point)));
    }
    return {view.LiveTrack().RotateDisplayList(view.Transform), fresh};
  }

  // What the sums say of each point.
  std::vector<std::tuple<std::size_t, float, float>> Sums() const {
    const TrackLayer& track = view.LiveTrack();
    std::vector<std::tuple<std::size_t, float, float>> sums;
    for (const TrackPoint& point : track) {
      sums.emplace_back(track.Sums().OrdinalOf(point), track.KmTo(point), track.DaysTo(point));
    }
    return sums;
  }

  // By their places in the track, with what each carries on to the choice of the next.
  std::vector<std::tuple<std::size_t, float, bool, ColourWord>> DisplayNodes() const {
    std::vector<std::tuple<std::size_t, float, bool, ColourWord>> nodes;
    for (const DisplayNode& node : view.LiveTrack().Drawing().DisplayNodes()) {
      nodes.emplace_back(view.LiveTrack().Sums().OrdinalOf(*node.point), node.path, node.gap_after,
                         node.style);
    }
    return nodes;
  }

  // The rule itself, read from the points at the scale of the last paint: the first point, the
  // last, those beside a gap, and one each time the path since the one before reaches two pixels.
  std::vector<std::size_t> NodesOfTheRule() const {
    const auto step = static_cast<float>(2 / view.Transform.CurrentScale);
    std::vector<std::size_t> nodes;
    float path = step;
    std::size_t ordinal = 0;
    for (const TrackPoint& point : view.LiveTrack()) {
      path += point.DistanceToNext;
      if (path >= step || !point.Next || point.Flags.Value() != 0) {
        nodes.push_back(ordinal);
        path = std::max(0.0f, path - step);
      }
      ++ordinal;
    }
    return nodes;
  }

  std::vector<std::size_t> DisplayOrdinals() const {
    std::vector<std::size_t> ordinals;
    for (const auto& node : DisplayNodes()) ordinals.push_back(std::get<0>(node));
    return ordinals;
  }

  std::vector<std::wstring> StatisticsTexts() {
    view.ComputeStatistics();
    std::vector<std::wstring> texts;
    for (const StatisticsItem& item : view.Statistics.Items) texts.push_back(item.Value);
    texts[kStatFreeMemory].clear();  // the host's, which moves on its own
    return texts;
  }

  MapView view{kClient};
  Bitmap screen{kClient.Size()};
  Canvas canvas{screen};
  std::wstring banner;
};

class LiveTrack : public testing::Test {
 protected:
  // One view follows the track, painting after most fixes, with now and then two fixes between
  // paints; the other receives it in one go and is painted once. Their tracks must agree.
  void FollowAndReceiveAtOnce(LiveView::Kind kind) {
    followed.emplace(kind);
    at_once.emplace(kind);
    for (int i = 0; i <= kFixes; ++i) {
      followed->Receive(i);
      if (i % 5 != 3) followed->Paint();
      at_once->Receive(i);
    }
    at_once->Paint();
    ASSERT_EQ(followed->view.LiveTrack().Count(), 1000);
    EXPECT_EQ(followed->Sums(), at_once->Sums());
    EXPECT_EQ(followed->StatisticsTexts(), at_once->StatisticsTexts());
    EXPECT_EQ(followed->view.Tracks.LiveDistance, at_once->view.Tracks.LiveDistance);
  }

  FakeClock clock;
  TempDevice device;
  std::optional<LiveView> followed;
  std::optional<LiveView> at_once;
};

// What a paint keeps from one fix to the next must never show: a track followed fix by fix is
// painted as the same track received in one go.
TEST_F(LiveTrack, FollowedFixByFixItIsPaintedAsIfReceivedAtOnce) {
  FollowAndReceiveAtOnce(LiveView::kPanned);
  EXPECT_EQ(followed->DisplayNodes(), at_once->DisplayNodes());
  EXPECT_EQ(followed->DisplayOrdinals(), followed->NodesOfTheRule());
  EXPECT_TRUE(followed->screen == at_once->screen) << "the pictures differ";
}

// At the budget each fix adds a point and thins one: the paint draws the track and its altitude
// graph anew only around what changed, and a paint without news draws none of them anew.
TEST_F(LiveTrack, AFixRedrawsTheTrackOnlyWhereItChanged) {
  LiveView live(LiveView::kPanned);
  for (int i = 0; i < 1500; ++i) live.Receive(i);
  // The first frame is drawn straight, and the next keeps it.
  live.Paint();
  live.Paint();
  const TrackPicture& tracks = live.view.Painting.TrackLines;
  const std::int64_t whole = std::int64_t{kClient.Width()} * kClient.Height();
  // The graph of the altitude band is drawn anew whole when its range changes.
  const TrackPicture& graph = live.view.Painting.ProfileLines;
  int small_graph_changes = 0;
  for (int i = 1500; i < 1520; ++i) {
    live.Receive(i);
    live.Paint();
    EXPECT_LT(tracks.RedrawnArea(), whole / 10) << "after fix " << i;
    small_graph_changes += graph.RedrawnArea() < whole / 10;
  }
  EXPECT_GE(small_graph_changes, 15);
  live.Paint();
  EXPECT_EQ(tracks.RedrawnArea(), 0);
  EXPECT_EQ(graph.RedrawnArea(), 0);
}

// Where the fit settles depends on where it started, so the two views are compared at the scale
// and rotation of the one that followed the track.
TEST_F(LiveTrack, FittedFixByFixItsListsAndBoxAreThoseOfAFreshBuild) {
  FollowAndReceiveAtOnce(LiveView::kFitting);
  const ViewTransform& transform = followed->view.Transform;
  TrackLayer& fresh = at_once->view.LiveTrack();
  fresh.BuildDisplayList(static_cast<float>(2 / transform.CurrentScale));
  EXPECT_EQ(followed->DisplayNodes(), at_once->DisplayNodes());
  const FitExtent kept = followed->view.LiveTrack().RotateDisplayList(transform);
  const FitExtent built = fresh.RotateDisplayList(transform);
  EXPECT_EQ(std::tie(kept.Min.X, kept.Min.Y, kept.Max.X, kept.Max.Y),
            std::tie(built.Min.X, built.Min.Y, built.Max.X, built.Max.Y));
}

// During a stop the fixes are merged into the last point, which moves to their mean when the walk
// goes on; at the budget every fix also thins a point. The box of the display nodes, which fitting
// is given, must follow the points wherever they change, also while the view stays as it was.
TEST_F(LiveTrack, DuringAStopTheRotatedBoxFollowsThePoints) {
  LiveView live(LiveView::kPanned);
  for (int i = 0; i < 1200; ++i) live.Receive(i);
  // The stop is the northernmost place of the track, so that its point bounds the box.
  GpsFix halt = Outing::At(1200);
  halt.Latitude = 45 + 600 / kMetresPerDegree;
  const auto at = [&](int i, double north, double east) {
    GpsFix fix = halt;
    fix.Latitude += north / kMetresPerDegree;
    fix.Longitude += east / kMetresPerDegree / std::cos(DegreesToRadians(45));
    fix.Speed = 0.5f;
    fix.Time = halt.Time + i / kSecondsPerDay;
    return fix;
  };
  for (int i = 0; i < 30; ++i) {
    // Within 40 cm of the stop, the first fix the farthest north, then away from it to the south.
    const GpsFix fix = i == 0   ? at(i, 0.4, 0)
                       : i < 20 ? at(i, 0.3 * std::sin(i), 0.3 * std::cos(i))
                                : at(i, -3.0 * (i - 18), 0);
    live.Receive(fix);
    live.Paint();
    const auto [kept, fresh] = live.RotatedBoxes();
    ASSERT_EQ(std::tie(kept.Min.X, kept.Min.Y, kept.Max.X, kept.Max.Y),
              std::tie(fresh.Min.X, fresh.Min.Y, fresh.Max.X, fresh.Max.Y))
        << "after fix " << i << " of the stop";
  }
}

}  // namespace
}  // namespace wexa
