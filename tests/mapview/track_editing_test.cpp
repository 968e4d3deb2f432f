/*
 * Edits the live track through MapView and checks the points, sums, drawing and view state that
 * remain; the last test does so while a second thread feeds fixes. The other tests walk north with
 * a point every 10 m, so an index times ten is a northing. Select sets the selection cursor first
 * and the replay cursor second, and either may be the earlier point.
 */
#include <thread>

#include "platform/gfx/canvas.h"
#include "walk.h"

namespace wexa {
namespace {

using testing::ElementsAre;

class TrackEditing : public WalkTest {
 protected:
  // Ends with a stop that is not closed yet.
  void WalkAndHalt() {
    WalkNorth(6);
    // The halt adds no seventh point: it joins the one at 50 m, and the averager stays filled.
    Feed({.place = {0, 50.4}, .speed = 0});
    Update();
  }
};

TEST_F(TrackEditing, CursorsSnapToTheTrack) {
  view.SetReplayCursorAtCentre();
  EXPECT_FALSE(view.ViewState.Has(ViewReplay));

  WalkNorth(6);
  // From 11 m beside the point at 20 m no cursor is set; from 9 m it snaps to that point, index 2.
  view.SetCentre(Place{11, 20}.InHalfTurns());
  view.SetSelectionCursor();
  EXPECT_EQ(view.LiveTrack().SelectionCursor, nullptr);
  view.SetCentre(Place{9, 20}.InHalfTurns());
  view.SetSelectionCursor();
  EXPECT_EQ(view.LiveTrack().SelectionCursor->Index, 2);

  // Number 10 is past the last index, 5, and lands there, 50 m north: 0.03 km from the selection
  // cursor at 20 m.
  view.SetReplayCursorAtNumber(10);
  Update();
  EXPECT_NEAR(Metres(view.Transform.ViewCentre.Latitude), 50, 1e-6);
  EXPECT_NEAR(view.Tracks.SelectionDistance, 0.03, 1e-6);
}

TEST_F(TrackEditing, CropKeepsTheSectionAndForgetsTheStopBeyondIt) {
  WalkAndHalt();
  Select(2, 2);
  view.CropTrackToSelection();
  EXPECT_EQ(view.LiveTrack().Count(), 6);

  // Reversed ends still keep points 1 to 3. The next fix must then stand as its own point at 60 m,
  // with nothing left of the halt at 50 m.
  Select(3, 1);
  view.CropTrackToSelection();
  const float km = view.UpdateTrackSums();
  EXPECT_EQ(km, view.LiveTrack().KmTo(*view.LiveTrack().Last()));
  EXPECT_EQ(view.LiveTrack().Last()->DistanceToNext, 0);
  Feed({{0, 60}});
  EXPECT_THAT(Northings(), ElementsAre(10, 20, 30, 60));
}

// The sums are kept in blocks of points; a cut may open a gap right at the end of one.
TEST_F(TrackEditing, ACutShowsInTheSumsWhereverItFalls) {
  WalkNorth(300);
  Update();
  // Points 256 to 259 go and the gap follows point 255. The 50 m across it no longer count, hence
  // 2.99 less 0.05 km.
  Select(255, 260);
  view.CutSelection();
  view.UpdateTrackSums();
  const TrackLayer& track = view.LiveTrack();
  EXPECT_EQ(track.Sums().NextGap(0), 255u);
  EXPECT_EQ(track.Sums().NextGap(256), track.Sums().Count());
  EXPECT_NEAR(track.Last()->CumulativeDistance, 2.99 - 0.05, 1e-4);
}

// The gap shows in the drawing too, where the point before it already stood in the display list.
TEST_F(TrackEditing, ACutBreaksTheDrawnLineAtOnce) {
  WalkNorth(300);
  view.StartManualPan();
  Update();
  const auto nodes = [this] { return view.LiveTrack().Drawing().DisplayNodes(); };
  ASSERT_GT(nodes().size(), 60u);
  const int before = nodes()[40].index;
  Select(before, before + 4);
  Update();
  const float scale = view.Transform.CurrentScale;
  view.CutSelection();
  Update();
  // At another scale the nodes might have been chosen afresh, which would prove nothing about
  // those already listed.
  ASSERT_EQ(view.Transform.CurrentScale, scale);
  ASSERT_FALSE(nodes().empty());
  int gaps = 0;
  for (const DisplayNode& node : nodes()) {
    EXPECT_EQ(node.gap_after, node.point->Flags.Has(TrackGapAfter)) << "point " << node.index;
    gaps += node.gap_after;
  }
  EXPECT_EQ(gaps, 1);
}

TEST_F(TrackEditing, CutLeavesAGapAndNoLoneEnd) {
  // Points between the ends go; an end stays unless it would stand alone, so 0 to 2 drops point 0
  // too. From 3 to 2 nothing lies between, yet the leg of 10 m is lost: 0.04 of 0.05 km is left.
  const struct {
    int from, to;
    std::vector<long> left;
    double km;
  } cases[] = {
      {1, 4, {0, 10, 40, 50}, 0.02},
      {3, 2, {0, 10, 20, 30, 40, 50}, 0.04},
      {0, 2, {20, 30, 40, 50}, 0.03},
      {3, 5, {0, 10, 20, 30}, 0.03},
      {0, 5, {}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.from << " to " << test.to);
    view.ClearTrackLayer(kLiveLayer);
    WalkAndHalt();
    Select(test.from, test.to);
    view.CutSelection();
    EXPECT_EQ(Northings(), test.left);
    EXPECT_NEAR(view.LiveTrack().LengthKm(false), test.km, 1e-6);
    EXPECT_NEAR(view.UpdateTrackSums(), test.km, 1e-6);
    // Point 5 holds the open halt, so cutting it must empty the averager as well.
    EXPECT_EQ(view.Tracks.Averager.IsEmpty(), test.to == 5);
    EXPECT_EQ(view.ViewState.Value() & (ViewPanning | ViewReplay | ViewSelection), ViewPanning);
  }
}

TEST_F(TrackEditing, AnImportedPointIsNotMovedToTheStopBeforeIt) {
  WalkAndHalt();
  TrackPoint imported;
  imported.Latitude = Place{0, 70}.InHalfTurns().Latitude;
  view.AppendTrackPoint(imported, kLiveLayer);
  Feed({{0, 80}});
  EXPECT_THAT(Northings(), ElementsAre(0, 10, 20, 30, 40, 50, 70, 80));
}

TEST_F(TrackEditing, RestylingCoversTheSelectionWithItsEnds) {
  WalkNorth(5);
  view.SetTrackStyle(kLiveLayer, 1);
  Select(3, 1);
  view.SetSelectionStyle(7);
  std::vector<ColourWord> styles;
  for (const TrackPoint& point : view.LiveTrack()) styles.push_back(point.Style);
  EXPECT_THAT(styles, ElementsAre(1, 7, 7, 7, 1));
}

TEST_F(TrackEditing, ClearingFromTheGpsThreadEndsReplayAndNavigationAtTheNextUpdate) {
  WalkNorth(3);
  view.NavigateTo(view.AddToRoute(&AddPoint(L"Far", {5000, 0})));
  Select(0, 2);
  // The join completes the clearing before Update runs.
  std::jthread([this] { view.ClearTrackLayer(kLiveLayer); }).join();
  EXPECT_EQ(Update(), L"End of\nnavigation");
  EXPECT_EQ(view.ViewState.Value() & (ViewPanning | ViewReplay | ViewSelection), ViewPanning);
}

// The sanitizers are the judges of this one.
TEST_F(TrackEditing, FixesArriveWhileTheTrackIsPaintedEditedAndCleared) {
  view.Tracks.TrailingTrackLength = 0.5f;
  view.ModeFlags.Set(ModeTrailingTrack);
  view.SetTurningView(true);
  Point& target = AddPoint(L"Far", {5000, 0});
  view.AddToRoute(&target);
  Bitmap screen(kScreen.Size());
  std::wstring banner;

  std::atomic<int> fixes = 0;
  std::jthread receiver([&](const std::stop_token& stop) {
    for (int i = 0; !stop.stop_requested(); i = ++fixes) {
      // Integer halving puts two fixes in a row at one northing, and every fifth has speed 0.
      Feed({.place = {i % 3 * 0.1, i / 2 * 10.0}, .speed = i % 5 * 9.0f, .course = i % 360});
      if (i % 97 == 0) view.Live.MarkLost();
      if (i % 31 == 0) view.MarkTrackGap(kLiveLayer);
      if (i % 211 == 0) view.ClearTrackLayer(kLiveLayer);
      const MapView::Guard lock = view.LockView();
      view.AnimateZoomAndRotation(true);
    }
  });

  // Each round waits for 20 more fixes, which keeps both threads at work together; the last one
  // starts after at least 1180.
  for (int round = 0; round < 60; ++round) {
    while (fixes < round * 20) std::this_thread::yield();
    view.NavigateTo(0);
    Select(2, 9);
    Canvas canvas(screen);
    view.UpdateView(kScreen);
    view.Paint(canvas, kScreen, banner, true);
    view.ComputeStatistics();
    round % 2 ? view.CropTrackToSelection() : view.CutSelection();
    view.ZoomToFit(FitMode::kScaleAndCentre);
    if (round % 7 == 0) view.ClearTrackLayer(kLiveLayer);
    if (round % 5 == 0) view.SetProportionalZoom();
    view.UpdateView(kScreen);
    view.Paint(canvas, kScreen, banner, true);
  }
  receiver.request_stop();
  receiver.join();

  // With the receiver joined the track stands still, so its count and length can be checked
  // against its points and sums.
  TrackLayer& track = view.LiveTrack();
  EXPECT_EQ(std::ssize(Northings()), track.Count());
  EXPECT_NEAR(track.LengthKm(true), track.UpdateSums(true), 1e-4);
}

}  // namespace
}  // namespace wexa
