/*
 * Follows routes with made-up fixes and edits them during navigation. A route is a list of entries
 * that refer to points, and one point may have several entries, so the tests use routes that visit
 * a place twice. The target is therefore kept as an index as well as a point, and the two must
 * stay in step through edits. Removing entries can also remove points, and deleting a point takes
 * its entries and its voice memo with it.
 */
#include "core/files/deferred_removals.h"
#include "mapview/route/distance_and_bearing.h"
#include "walk.h"

namespace wexa {
namespace {

using testing::ElementsAre;

class RouteWalk : public WalkTest {
 protected:
  Point& Import(std::wstring_view name, Place place) {
    Point point = PointAt(name, place);
    point.Flags.Set(PointRouteOnly);
    // A second import with the same name and place gets the point already listed, so the route
    // gains an entry but the list gains no point.
    Point* const listed = view.MergePoint(point, MergeMode::kReuseEqual);
    view.AddToRoute(listed);
    return *listed;
  }

  // The list has one entry more than the points that the tests add.
  int UserPointCount() const { return view.Points.PointsList.Count() - 1; }
};

TEST(DistanceAndBearingTest, GivesBearingsBeyondFiveMetres) {
  const auto bearing = [](Place to) {
    return DistanceAndBearing(OffsetBetween({}, to.InHalfTurns())).Bearing;
  };
  EXPECT_EQ(bearing({-100, 0}), 270);
  EXPECT_EQ(bearing({100, 100}), 45);
  EXPECT_EQ(bearing({3, 0}), std::nullopt);
  // Distances grow by 37 percent a step from 6 m to nearly 10,000 km, to show that due north and
  // south stay exact at any size.
  for (double metres = 6; metres < 1e7; metres *= 1.37) {
    EXPECT_EQ(bearing({0, metres}), 0);
    EXPECT_EQ(bearing({0, -metres}), 180);
  }
}

TEST_F(RouteWalk, ARouteThereAndBackIsFollowedToItsEnd) {
  Import(L"A", {0, 205});
  Import(L"B", {0, 405});
  Import(L"A", {0, 205});
  view.NavigateTo(0);

  std::vector<std::pair<int, std::wstring>> news;
  for (int step = 0; step <= 80; ++step) {
    // North to 400 m in 40 steps, then back to 0.
    const int north = step <= 40 ? step * 10 : 800 - step * 10;
    if (auto message = Go({{0, 1.0 * north}}); !message.empty()) news.emplace_back(north, message);
  }
  EXPECT_THAT(news,
              ElementsAre(std::pair{160, L"Navigate to:\nB"}, std::pair{360, L"Navigate to:\nA"},
                          std::pair{250, L"End of\nnavigation"}));
  EXPECT_EQ(sounds.Paths(), std::vector<std::wstring>(3, L"\\Program\\Navigation.wav"));
}

TEST_F(RouteWalk, ProgressIsMeasuredAlongTheRoute) {
  const Point& a = Import(L"A", {0, 1020});
  const Point& b = Import(L"B", {1000, 1020});
  Import(L"A", {0, 1020});
  view.NavigateTo(0);
  // Three fixes 10 m apart end at 20 m north, which leaves exactly 1 km to A.
  WalkNorth(3);
  Update();

  const RouteProgress& progress = view.Navigation.Progress;
  // A is both first and last, and its own distance is that of the entry now steered for; the 3 km
  // to the end are kept in the progress.
  EXPECT_NEAR(a.Distance, 1, 1e-4);
  EXPECT_NEAR(b.Distance, 2, 1e-4);
  EXPECT_NEAR(progress.Last.Distance, 3, 1e-4);
  EXPECT_NEAR(progress.TargetApproachSpeed, 36, 0.01);
  // 2 km along the route at 36 km/h.
  EXPECT_NEAR(Seconds(b.TimeToGo), 200, 0.1);
  // Distance follows the route, but the bearing is the direct one: 1000 m east and 1000 m north of
  // the boat.
  EXPECT_EQ(b.Bearing, 45);
  EXPECT_EQ(progress.NextLegCourse, 90);
  EXPECT_EQ(progress.LastLegCourse, 270);
}

TEST_F(RouteWalk, TheTargetSurvivesEditsOfTheRoute) {
  // The five share one place and stay separate points because their names differ.
  for (const wchar_t* name : {L"A", L"B", L"C", L"D", L"E"}) Import(name, {});
  view.NavigateTo(1);
  const auto expect_target_at = [&](int index) {
    EXPECT_EQ(view.Navigation.RouteTargetIndex, index);
    EXPECT_EQ(view.Navigation.Route[index]->Name, L"B");
    EXPECT_EQ(view.Navigation.RouteTarget, view.Navigation.Route[index]);
  };
  // The order goes from A B C D E to E D C B A, then D C B A, D B C A and B D C A, with B as the
  // target throughout.
  view.ReverseRoute();
  expect_target_at(3);
  view.RemoveRouteEntry(0);
  expect_target_at(2);
  view.MoveRouteEntryDown(1);
  expect_target_at(1);
  view.MoveRouteEntryUp(1);
  // The first entry cannot move further up, so this changes nothing.
  view.MoveRouteEntryUp(0);
  expect_target_at(0);
  EXPECT_TRUE(view.PreviousRoutePoint(WithSound::kNo));
  EXPECT_EQ(view.StatusMessage, L"No previous point.");

  // With the target's own entry gone, navigation ends and does not pass to a neighbour.
  view.RemoveRouteEntry(0);
  EXPECT_FALSE(view.Navigation.IsNavigating());
}

TEST_F(RouteWalk, OnlyPointsMadeForTheRouteGoWithTheirLastEntry) {
  const Point& own = AddPoint(L"Own", {});
  device.Write(own.GetVoiceFileName(), "memo");
  // Own is already listed, so its import reuses the user's point without making it one of the
  // route's.
  for (const wchar_t* name : {L"Once", L"Once", L"Own", L"Twice", L"Twice"}) Import(name, {});
  view.RemoveRouteEntry(0);
  // Once still has its second entry. Removing that one, next, takes the point away as well.
  EXPECT_EQ(UserPointCount(), 3);
  view.RemoveRouteEntry(0);
  EXPECT_EQ(UserPointCount(), 2);
  view.ClearRoute();
  EXPECT_EQ(UserPointCount(), 1);
  EXPECT_TRUE(device.Exists(own.GetVoiceFileName()));

  view.ModeFlags.Clear(ModeDeleteImportedPoints);
  const Point& kept = Import(L"Kept", {});
  view.ClearRoute();
  EXPECT_EQ(UserPointCount(), 2);
  // The point has become an ordinary one, so clearing a later route will not delete it.
  EXPECT_FALSE(kept.Flags.Has(PointRouteOnly));
}

TEST_F(RouteWalk, DeletingAPointRemovesItsEntriesAndItsMemo) {
  Point& twice = Import(L"A", {});
  Import(L"B", {});
  Import(L"A", {});
  // Copied now, because the reference to the point is dead once DeletePoint has run.
  const std::wstring memo = twice.GetVoiceFileName();
  device.Write(memo, "memo");
  view.NavigateTo(2);
  view.DeletePoint(twice);
  // Both entries of A go and B remains; the target was the second A, so navigation stops too.
  EXPECT_EQ(view.Navigation.Route.Count(), 1);
  EXPECT_FALSE(view.Navigation.IsNavigating());
  EXPECT_TRUE(device.Exists(memo)) << "until the points are saved without it";
  RemoveFilesAwaitingSave();
  EXPECT_FALSE(device.Exists(memo));
}

}  // namespace
}  // namespace wexa
