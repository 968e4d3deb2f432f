/*
 * Fixes are fed to the view one after another, and the live track is checked for the points that
 * remain of them. Close fixes are merged, so a point can still change until a later fix settles
 * it. The other tests cover replay, gaps, trailing, thinning and the climb values, and compare the
 * running length with one summed afresh.
 */
#include <cmath>
#include <random>

#include "walk.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using Recording = WalkTest;

TEST_F(Recording, AStopLeavesTwoPointsForItsBeginningAndEnd) {
  Feed({{0, 0}});
  const DayStamp start = GetLocalTimeDays();
  for (const int course : {350, 10, 350, 10}) {
    // Slow fixes half a metre away are only gathered: the track keeps its single point at latitude
    // 0, though that point already shows the newest altitude.
    Feed({.place = {0, 0.5}, .speed = 1.5f, .altitude = 7, .course = course});
  }
  ASSERT_EQ(view.LiveTrack().Count(), 1);
  EXPECT_EQ(view.LiveTrack().Last()->Latitude, 0);
  EXPECT_EQ(view.LiveTrack().Last()->Altitude, 7);

  // Moving off settles the stop. The existing point becomes its beginning, timed at the first slow
  // fix, one second after the start, and a second point is added for its end at four seconds. A
  // plain average of the courses 350 and 10 would give 180 instead of 0.
  Feed({.place = {0, 10}, .course = 90});
  ASSERT_EQ(view.LiveTrack().Count(), 3);
  const TrackPoint& begin = *view.LiveTrack().First();
  const TrackPoint& end = *begin.Next;
  EXPECT_NEAR(Metres(begin.Latitude), 0.5, 1e-6);
  EXPECT_EQ(end.Latitude, begin.Latitude);
  EXPECT_EQ(begin.Speed + end.Speed, 0);
  EXPECT_NEAR(Seconds(begin.Time - start), 1, 0.01);
  EXPECT_NEAR(Seconds(end.Time - start), 4, 0.01);
  EXPECT_EQ(end.Course, 0);         // the mean of the stop, across north
  EXPECT_EQ(end.Next->Course, 90);  // its own, so that the turning view does not swing
}

TEST_F(Recording, FixesMergedOnTheMoveBecomeOnePoint) {
  view.Tracks.MinTrackPointDistance = 0.025f;
  for (const double north : {0, 10, 20}) Feed({.place = {0, north}, .course = 350});
  Feed({.place = {0, 30}, .course = 20});
  // The fixes at 10 and 20 lie within 25 metres of the first and wait. The one at 30 is beyond
  // that, so the waiting two become one point at their mean, 15, in place of the first.
  EXPECT_THAT(Northings(), ElementsAre(15, 30));
  EXPECT_EQ(view.LiveTrack().First()->Speed, 36);
  EXPECT_EQ(view.LiveTrack().Last()->Course, 20);
}

TEST_F(Recording, WithoutTheFilterOnlyARepeatedFixAddsNothing) {
  view.ModeFlags.Set(ModeNoMinDistance);
  Feed({{0, 0}});
  Feed({{0, 0}});
  // No time has passed and the place is the same, but the speed and course differ, so this is not
  // a repeat. The course of 380 is stored as 20.
  Feed({.place = {0, 0}, .speed = 5, .course = 360 + 20, .seconds = 0});
  EXPECT_EQ(view.LiveTrack().Count(), 2);
  EXPECT_EQ(view.LiveTrack().Last()->Speed, 5);
  EXPECT_EQ(view.LiveTrack().Last()->Course, 20);
}

TEST_F(Recording, TheJournalIsReplayedWhileRecordingIsOffWithoutItsDamagedFixes) {
  view.ModeFlags.Clear(ModeRecording);
  Feed({{0, 0}});
  // Passing false lets a fix in while recording is off, which the fed one above is not. A place
  // that is not a number or is impossibly large must add no point.
  view.AddFix(FixAt({{0, 10}}), false);
  view.AddFix(FixAt({{0, NAN}}), false);
  view.AddFix(FixAt({{1e300, 0}}), false);
  EXPECT_THAT(Northings(), ElementsAre(10));
}

TEST_F(Recording, GapsCountOnlyWhenFarPointsAreJoined) {
  for (const double north : {0, 10, 1010, 1020}) Feed({{0, north}});
  // The steps are 10, 1000 and 10 metres and take a second each. Without joining, the long one
  // adds neither its distance nor its time. Updating the sums also writes the cumulative time into
  // the points, so it comes before each reading.
  EXPECT_NEAR(view.UpdateTrackSums(), 0.02, 1e-5);
  EXPECT_NEAR(Seconds(view.LiveTrack().Last()->CumulativeTime), 2, 0.01);
  view.ModeFlags.Set(ModeJoinFarPoints);
  EXPECT_NEAR(view.UpdateTrackSums(), 1.02, 1e-5);
  EXPECT_NEAR(Seconds(view.LiveTrack().Last()->CumulativeTime), 3, 0.01);
}

TEST_F(Recording, TrailingDropsTheOldestPointsAndMovesWhatStoodOnThem) {
  view.Tracks.TrailingTrackLength = 0.035f;
  WalkNorth(3);
  Select(0, 1);
  Update();
  view.ModeFlags.Set(ModeTrailingTrack);
  for (const double north : {30, 40, 50, 60}) Feed({{0, north}});

  const TrackLayer& track = view.LiveTrack();
  // From 30 to 60 is 30 metres, within the 35 allowed; keeping 20 as well would make 40.
  EXPECT_THAT(Northings(), ElementsAre(30, 40, 50, 60));
  EXPECT_EQ(track.ReplayCursor, track.First());
  EXPECT_EQ(track.SelectionCursor, track.First());
  // No update follows the dropping, so the drawing lists must already be empty rather than still
  // name points that are gone.
  EXPECT_TRUE(track.Drawing().DisplayNodes().empty());
  EXPECT_TRUE(track.Drawing().VisibleNodes().empty());
}

TEST_F(Recording, ThinningIsEvenAndSparesEndsAndGaps) {
  WalkNorth(7);
  view.MarkTrackGap(kLiveLayer);
  for (int i = 7; i < 14; ++i) Feed({{0, i * 10.0}});

  view.LiveTrack().Thin(10);
  // Fourteen points become ten by losing two on each side of the gap: the five between 0 and 60
  // turn into 15, 35 and 50. Asking for one point cannot go below six, since 0, 60, 70 and 130 are
  // spared and one point stays between each pair.
  EXPECT_THAT(Northings(), ElementsAre(0, 15, 35, 50, 60, 70, 85, 105, 120, 130));
  view.LiveTrack().Thin(1);
  EXPECT_THAT(Northings(), ElementsAre(0, 30, 60, 70, 100, 130));
}

TEST_F(Recording, TheRunningLengthFollowsStopsGapsThinningAndTrailing) {
  view.Tracks.LiveBudgetIndex = 0;
  view.Tracks.TrailingTrackLength = 20;
  view.ModeFlags.Set(ModeTrailingTrack);
  std::minstd_rand random;
  Place place;
  for (int i = 0; i < 6000; ++i) {
    // Of 100 rolls, 20 stand nearly still, 79 step 10 metres and one leaps 500. The steps alone
    // cover about 47 km, so the trailing limit of 20 km is sure to be reached.
    const int roll = static_cast<int>(random() % 100);
    place.north += roll < 20 ? 0.2 : roll < 99 ? 10 : 500;
    place.east += roll < 20 ? 0 : roll % 7 - 3;
    view.AddFix(FixAt({place, roll < 20 ? 1.0f : 36.0f, static_cast<float>(roll % 5)}), false);
  }

  TrackLayer& track = view.LiveTrack();
  EXPECT_NEAR(track.Count(), 1000, 3);
  EXPECT_NEAR(track.LengthKm(false), 20, 0.1);
  for (const bool join : {false, true}) {
    // The left side is kept up to date as points come and go, the right side is added up from the
    // points; a change that forgets to adjust the running length makes them drift apart.
    EXPECT_NEAR(track.LengthKm(join), track.UpdateSums(join), 1e-4);
  }
}

TEST_F(Recording, ClimbAndGlideComeFromFixesAtLeastASecondApart) {
  for (int i = 0; i < 4; ++i) Feed({{0, i * 50.0}, 180, 100 - i * 0.5f});
  // Half a metre lost each second is -30 metres a minute, and 50 metres forward for each half
  // metre down is a glide of -100.
  EXPECT_NEAR(view.Live.Values().VerticalSpeed, -30, 0.01);
  EXPECT_NEAR(view.Live.Values().GlideRatio, -100, 0.01);
  EXPECT_NEAR(view.LiveTrack().Last()->ClimbRate, -30, 0.01);

  // With no time since the last fix a rate cannot be worked out, so the altitude is taken over but
  // the climb keeps its value.
  Feed({.place = {0, 160}, .altitude = 500, .seconds = 0});
  EXPECT_EQ(view.Live.Values().Altitude, 500);
  EXPECT_NEAR(view.Live.Values().VerticalSpeed, -30, 0.01);
}

}  // namespace
}  // namespace wexa
