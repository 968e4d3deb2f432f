/*
 * Checks how points, alerts, histories and tracks behave in memory, and how a map task request
 * reaches a waiting thread. A fake clock, a sound log and a temporary device stand in for the real
 * ones, so times and played files can be compared exactly. In the track tests, Append links a new
 * point to the chain and Set fills it, which also settles the distance and the gap flags towards
 * the point before; merging, erasing and smoothing then work on those links.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <array>
#include <string>
#include <thread>

#include "core/data/drift_alarm.h"
#include "core/data/histories.h"
#include "core/data/track_chain.h"
#include "core/globals/map_task_request.h"
#include "support/fake_clock.h"
#include "support/sound_log.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using ::testing::ElementsAre;

// Positions count in half turns, where 1 is 180 degrees, so this is a metre along a meridian.
// Times count in days.
constexpr HalfTurn kMetre = 1 / (kKmPerHalfTurn * 1000);
constexpr DayStamp kSecond = 1 / kSecondsPerDay;

TEST(Points, MoveAndProjectAtTheirOwnLatitude) {
  Point point(L"A", L"", 60, 10);
  EXPECT_TRUE(point.Flags.Has(PointPositionSet));
  const HalfTurn longitude = point.LonHalfTurns, latitude = point.LatHalfTurns;
  // MoveByKm changes only the half turns; Longitude stays at 10 until RecomputeDegrees. At
  // latitude 60 a degree of longitude is half as long as at the equator, so 1 km east is 0.017966
  // degrees instead of 0.008983.
  point.MoveByKm(1, 0);
  EXPECT_EQ(point.Longitude, 10);
  point.RecomputeDegrees();
  EXPECT_NEAR(point.Longitude, 10.017966, 1e-6);

  point.ProjectRotated(0, 1, longitude, latitude);  // a quarter turn takes east to north
  EXPECT_NEAR(point.OffsetX / kMetre, 0, 0.01);
  EXPECT_NEAR(point.OffsetY / kMetre, 1000, 0.01);
  // Doubling the rotated offset and projecting it back must land 2 km east of the start: 10 + 2 *
  // 0.017966 = 10.035933.
  point.OffsetY *= 2;
  point.UnprojectRotated(0, 1, longitude, latitude);
  EXPECT_NEAR(point.LonHalfTurns * 180, 10.035933, 1e-6);
}

TEST(Points, TextsAreCutAndShown) {
  FakeClock clock;
  clock.SetLocal({2009, 3, 7, 8, 5, 9});
  Point point(L"", L"G", 1.5, -2);
  // With the group asked for, an empty name still gives the group and a slash; without it, the
  // coordinates take the place of the name.
  EXPECT_EQ(point.GetDisplayText(kTextWithGroup), L"G/");
  EXPECT_EQ(point.GetDisplayText(0), L"1.500000N,2.000000W");
  point.SetNameToTimestamp();
  EXPECT_EQ(point.GetDisplayText(kTextWithGroup), L"G/090307-080509");

  point.SetName(L"two\nlines");
  EXPECT_EQ(point.Name, L"two lines");

  // A bare line feed, a written backslash and n, and a carriage return with line feed all become
  // one kind of line break, and the tab is dropped. The length is cut to 4094 letters, one fewer
  // than the binary reader keeps.
  point.SetComment(L"a\nb\\nc\r\n\td");
  EXPECT_EQ(point.Comment, L"a\r\nb\r\nc\r\nd");
  point.SetComment(std::wstring(5000, L'x'));
  EXPECT_EQ(point.Comment.size(), 4094u);
}

TEST(Points, AStyleCopyLeavesIdentityAndStateAlone) {
  Point model(L"Model", L"G", 1, 2);
  model.SetDisplayMode(PointDisplayMode::kDisplayed);
  model.Flags.Set(PointRouteOnly);
  model.ColourIndex = 3;
  model.SetIconName(L"Flag");
  Point point(L"Own", L"", 3, 4);
  point.Flags.Set(PointHideName);

  // The copy takes the colour but not the name, icon or id. Flags are taken in part:
  // PointHideName, set only on the target, is cleared, while the model's PointRouteOnly does not
  // come over.
  point.CopyStyleFrom(model);
  EXPECT_EQ(point.Flags, Flags<PointFlags>(PointPositionSet, PointAlwaysShown, PointInactive));
  EXPECT_EQ(std::tie(point.Name, point.ColourIndex, point.IconName), std::tuple(L"Own", 3, L""));
  EXPECT_NE(point.Id, model.Id);

  // CopyFrom takes the id as well, so afterwards two points share it.
  point.CopyFrom(model);
  EXPECT_EQ(std::tie(point.Id, point.Flags, point.IconName, point.LonScaled),
            std::tie(model.Id, model.Flags, model.IconName, model.LonScaled));
}

TEST(Alerts, PlayTheirSoundOrThePointsMemo) {
  const TempDevice device;
  const SoundLog sounds;
  Alert alert;
  // Four calls, two sounds. The default sound ignores the memo path that is passed along. The 250
  // letters with \Son 1.wav make 260 characters, and nothing is played. An alert set to the voice
  // memo plays the memo, and one with an empty sound is silent.
  alert.PlaySound(L"\\P", L"\\memo.wav");
  alert.PlaySound(std::wstring(250, L'x'));
  alert.SetFromInput(L"Near", kVoiceMemoSound, 400);
  alert.PlaySound(L"\\P", L"\\memo.wav");
  alert.Sound.clear();
  alert.PlaySound(L"\\P");
  EXPECT_THAT(sounds.Paths(), ElementsAre(L"\\P\\Son 1.wav", L"\\memo.wav"));
  EXPECT_EQ(alert.Threshold, 0.4f);
}

TEST(Alerts, TheDriftAlarmBeepsEveryPeriodEvenWhenTheClockGoesBack) {
  const TempDevice device;
  FakeClock clock;
  const SoundLog sounds;
  DriftAlarm alarm;
  std::vector<int> beeps;
  for (int second = 0; second <= 22; second += 2) {
    // The first tick only starts the period. At 14 s the local time jumps by an hour; the alarm
    // sounds at once and counts anew, hence 14 and 20. Waiting for the old time to come round
    // again would leave it silent for an hour.
    if (second == 14) clock.SetZoneOffsetMinutes(60);
    if (alarm.Tick(L"\\P")) beeps.push_back(second);
    clock.Advance(2000);
  }
  EXPECT_THAT(beeps, ElementsAre(6, 12, 14, 20));
  EXPECT_EQ(sounds.Paths(), std::vector<std::wstring>(4, L"\\P\\Alarme.wav"));
}

TEST(Histories, ApproachSpeedCoversTheLastSamples) {
  PositionHistory history;
  history.Add(0, 0, 0);
  // Resize drops the sample added before it; otherwise the second call below would already make
  // three samples and give a speed.
  history.Resize(3);
  const auto speed_after = [&](double metres, double seconds) {
    history.Add(0, metres * kMetre, seconds * kSecond);
    return history.GetApproachSpeed(0, 5000 * kMetre);
  };
  EXPECT_EQ(speed_after(0, 0), NoValue);
  EXPECT_EQ(speed_after(500, 30), NoValue);
  // The speed is taken from the oldest to the newest of the three samples, in km/h towards the
  // target: 1000 m in 60 s is 60. One sample later the oldest is the one at 500 m, so ending at 0
  // m means 500 m lost in 60 s, or -30.
  EXPECT_NEAR(speed_after(1000, 60), 60, 0.01);
  EXPECT_NEAR(speed_after(0, 90), -30, 0.01);

  // A capacity below 1 becomes 1, and a single sample has no speed.
  history.Resize(-4);
  EXPECT_EQ(speed_after(0, 0), NoValue);
  EXPECT_EQ(history.Capacity(), 1);
}

TEST(Histories, NearSamplesMergeIntoTheNewest) {
  AltitudeHistory history;
  history.MergeNearSamples = true;
  history.Resize(30);
  history.Add(0, 0, 100, 0);
  history.Add(0, 100 * kMetre, 110, 60 * kSecond);
  // Half a metre from the sample at 100 m, so it merges into that one. Two samples remain, too few
  // for a change.
  history.Add(0, 100.5 * kMetre, 115, 90 * kSecond);
  EXPECT_EQ(history.GetChange().minutes, 0);
  history.Add(0, 101.5 * kMetre, 120, 120 * kSecond);
  // Merging takes the new altitude and time but keeps the sample's place. The change therefore
  // ends at 130 and 180 s, yet at 101.5 m and not 102.
  history.Add(0, 102 * kMetre, 130, 180 * kSecond);
  const AltitudeChange change = history.GetChange();
  EXPECT_EQ(change.altitude, 30);
  EXPECT_NEAR(change.distance, 101.5, 0.01);
  EXPECT_NEAR(change.minutes, 3, 1e-5);
}

TEST(Tracks, ALongStepIsAGapUnlessSpeedExplainsIt) {
  const struct {
    TrackSample second;
    bool gap;
  } cases[] = {
      {{.latitude = 100 * kMetre}, true},
      {{.altitude = 100}, true},
      {{.latitude = 50 * kMetre}, false},
      {{.latitude = 100 * kMetre, .speed = 100}, false},
      {{.latitude = 100 * kMetre, .merged_fix_count = 2}, false},
      {{.latitude = 100 * kMetre, .flags = Flags<TrackPointFlags>()}, false},
  };
  // A step of 100 m, along the ground or in height alone, is a gap. It is none when the speed
  // accounts for it, when the second point is already merged from two fixes, or when flags are
  // passed, even empty ones. A gap is marked on both of its sides.
  for (const auto& [second, gap] : cases) {
    TrackChain track;
    track.Append().Set({});
    track.Append().Set(second, 0.001f);
    EXPECT_EQ(track.First()->Flags.Has(TrackGapAfter), gap);
    EXPECT_EQ(track.Last()->Flags.Has(TrackGapBefore), gap);
  }
}

TEST(Tracks, MergingWeighsByCountAndTurnsTheShortWay) {
  const int courses[][3] = {{350, 10, 355}, {10, 350, 5}, {2, 342, 357}, {90, 130, 100}};
  // The first point stands for 3 fixes and the second for 1, so the mean lies a quarter of the way
  // along the shorter arc: from 2 to 342 is -20, a quarter is -5, and -3 wraps to 357. Speed gives
  // (3 * 4 + 8) / 4 = 5. The latitude moves to 2 m, which leaves 10 m to the third point.
  for (const auto [first, second, mean] : courses) {
    TrackChain track;
    track.Append().Set({.speed = 4, .course = first, .merged_fix_count = 3});
    track.Append().Set({.latitude = 8 * kMetre, .speed = 8, .course = second});
    track.Append().Set({.latitude = 12 * kMetre});
    TrackPoint& point = *track.First();
    track.MergeWithNext(point);
    EXPECT_EQ(std::tie(point.Course, point.Speed, point.MergedFixCount), std::tuple(mean, 5.0f, 4));
    EXPECT_NEAR(point.DistanceToNext / kMetre, 10, 0.001);
    EXPECT_EQ(track.Last()->Previous, &point);
  }
}

TEST(Tracks, PointsAcrossLongitude180AreNearAndMergeThere) {
  const HalfTurn kLine = 1;
  const struct {
    HalfTurn first;
    HalfTurn second;
    HalfTurn merged;
  } cases[] = {
      {kLine - 20 * kMetre, -kLine + 20 * kMetre, kLine - 10 * kMetre},
      {-kLine + 20 * kMetre, kLine - 20 * kMetre, -kLine + 10 * kMetre},
      {-kLine, kLine - 40 * kMetre, -kLine - 10 * kMetre + 2},
      {kLine - 30 * kMetre, kLine - 70 * kMetre, kLine - 40 * kMetre},
  };
  // The pairs are 40 m apart, and the merged point moves 10 m towards the second. In the third
  // case that step crosses the line, so the result is wrapped by 2, a full turn. The last case
  // does not cross and serves as a comparison.
  for (const auto [first, second, merged] : cases) {
    TrackChain track;
    track.Append().Set({.longitude = first, .merged_fix_count = 3});
    track.Append().Set({.longitude = second});
    EXPECT_NEAR(track.First()->DistanceToNext / kMetre, 40, 1e-3);
    EXPECT_FALSE(track.Last()->Flags.Has(TrackGapBefore));
    track.MergeWithNext(*track.First());
    EXPECT_NEAR(track.First()->Longitude / kMetre, merged / kMetre, 1e-3);
  }
}

TEST(Tracks, CursorsStepOffADeletedPoint) {
  TrackChain track;
  TrackPoint* const points[] = {&track.Append(), &track.Append(), &track.Append()};
  track.ReplayCursor = points[0];
  track.SelectionCursor = points[2];
  // The cursor on the last point has to step back and the one on the first point forward. A cursor
  // left on an erased point would dangle.
  track.Erase(*points[2]);
  track.Erase(*points[0]);
  EXPECT_THAT((std::array{track.ReplayCursor, track.SelectionCursor, track.First(), track.Last()}),
              ::testing::Each(points[1]));
  track.Clear();
  EXPECT_TRUE(track.IsEmpty() && !track.ReplayCursor && !track.SelectionCursor && !track.Last());
}

TEST(Tracks, SmoothingWeighsNeighboursAndStopsAtAGap) {
  TrackChain track;
  track.Append().Set({.speed = 900, .altitude = 9000, .flags = TrackGapAfter});
  TrackPoint& point = track.Append();
  point.Set({.speed = 10, .altitude = 100});
  // 250 m and 300 s away, so that it counts half.
  track.Append().Set(
      {.latitude = 200 * kMetre, .speed = 400, .altitude = 250, .time = 300 * kSecond});
  // Also smooths the neighbours on this side of the gap, which is why the last point has a value
  // and the first stays at 0. With weights 1 and 0.5 the altitude is (100 + 125) / 1.5 = 150 and
  // the speed (10 + 200) / 1.5 = 140. Climbing 150 m in 5 minutes gives 30.
  point.SmoothAround();
  EXPECT_NEAR(point.SmoothedAltitude, 150, 0.01);
  EXPECT_NEAR(point.SmoothedSpeed, 140, 0.01);
  EXPECT_NEAR(point.ClimbRate, 30, 0.01);
  EXPECT_NEAR(track.Last()->SmoothedAltitude, 200, 0.01);
  EXPECT_EQ(track.First()->SmoothedAltitude, 0);
}

// Each point's smoothed values are what smoothing it anew gives, to the last bit.
void ExpectSmoothedWhole(TrackChain& track, const std::string& when) {
  int index = 0;
  for (TrackPoint& point : track) {
    // Copied first, because Smooth overwrites these values in place.
    const std::array kept{point.SmoothedAltitude, point.SmoothedSpeed, point.SmoothedSignal,
                          point.ClimbRate};
    point.Smooth();
    const std::array anew{point.SmoothedAltitude, point.SmoothedSpeed, point.SmoothedSignal,
                          point.ClimbRate};
    ASSERT_EQ(kept, anew) << when << ", point " << index;
    ++index;
  }
}

// A track smoothed as it grows, a point or a change of its last point at a time, holds to the last
// bit what smoothing each point over the whole track gives.
TEST(Tracks, SmoothingAsTheTrackGrowsEqualsSmoothingItWhole) {
  struct Walk {
    const char* name;
    int climb_seconds;
    int gap_every;     // points; 0 none
    int change_every;  // fixes that change the last point in place of adding one; 0 none
    int back_every;    // points whose time goes back by 3 s; 0 none
    int zone_every;    // points after which the zone moves by a minute; 0 none
    int jump_at;       // the point whose time is 50 s ahead; 0 none
  };
  constexpr Walk kWalks[] = {
      {"steady", 30, 0, 0, 0, 0, 0},
      {"with gaps", 30, 37, 0, 0, 0, 0},
      {"short segments", 30, 2, 0, 0, 0, 0},
      {"merged fixes", 30, 0, 3, 0, 0, 0},
      {"a clock that goes back", 30, 0, 0, 11, 0, 0},
      {"a clock that jumps once", 30, 0, 0, 0, 0, 40},
      {"a zone that moves", 30, 0, 0, 0, 23, 0},
      {"a long climb window", 300, 53, 5, 17, 0, 0},
      {"a climb window of one step", 0, 0, 4, 0, 0, 0},
  };
  // The climb window is a global, so it is saved here and restored after the walks.
  const int climb_period = ClimbSpeedPeriod;
  for (const Walk& walk : kWalks) {
    ClimbSpeedPeriod = walk.climb_seconds;
    TrackChain track;
    for (int fix = 0; fix < 260; ++fix) {
      // The remainder 1 keeps fix 0 out, so there is already a last point when the first change
      // comes.
      const bool change = walk.change_every && fix % walk.change_every == 1;
      // The number of the point this fix lands on. A changed point keeps its number, and with it
      // the gap, clock and zone settings that depend on it.
      const int points = track.Count() + (change ? 0 : 1);
      const bool gap = walk.gap_every && points % walk.gap_every == 0;
      const bool back = walk.back_every && points % walk.back_every == 0;
      TrackPoint& point = change ? *track.Last() : track.Append();
      // Flags are always passed, so only the walk decides where gaps are. Points are 1 s apart, so
      // a time set back by 3 s falls before that of the previous point.
      point.Set({.latitude = fix * 7 * kMetre,
                 .speed = static_cast<float>(fix % 13),
                 .altitude = static_cast<float>(500 + (fix * 37) % 41),
                 .signal = static_cast<float>(fix % 29),
                 .time = (fix - (back ? 3 : 0) + (points == walk.jump_at ? 50 : 0)) * kSecond,
                 .zone_offset = walk.zone_every ? points / walk.zone_every % 2 : 0,
                 .flags = gap ? Flags<TrackPointFlags>(TrackGapAfter) : Flags<TrackPointFlags>()});
      point.SmoothAround();

      if (fix % 5 == 0) ExpectSmoothedWhole(track, fmt::format("{} after fix {}", walk.name, fix));
    }
    // And a change within the track, as an edit makes.
    TrackPoint* middle = track.First();
    for (int step = 0; step < track.Count() / 2; ++step) middle = middle->Next;
    // The fields are written directly instead of through Set, so Normalize has to run before the
    // smoothing.
    middle->Altitude += 100;
    middle->Time += 2 * kSecond;
    middle->Normalize();
    middle->SmoothAround();
    ExpectSmoothedWhole(track, fmt::format("{} after a change within", walk.name));
  }
  ClimbSpeedPeriod = climb_period;
}

TEST(MapTasks, TheHighestRequestWaitsAndWakesTheThread) {
  UpdateMapTaskRequest(MapTaskLoad);
  // The update returns the request that was pending. A lower one does not replace it, and
  // MapTaskNone clears it.
  EXPECT_EQ(UpdateMapTaskRequest(MapTaskTrim), MapTaskLoad);
  // The pending load is below the level waited for, so this waits out its 1 ms and returns the
  // load without clearing it.
  EXPECT_EQ(WaitForMapTaskRequest(1, MapTaskQuit), MapTaskLoad);
  EXPECT_EQ(UpdateMapTaskRequest(MapTaskNone), MapTaskLoad);
  EXPECT_EQ(UpdateMapTaskRequest(MapTaskNone), MapTaskNone);

  const std::jthread raiser([] { UpdateMapTaskRequest(MapTaskQuit); });
  // The limit is an hour, so the test ends quickly only if the raised request wakes the waiting
  // thread or is already there.
  EXPECT_EQ(WaitForMapTaskRequest(3'600'000), MapTaskQuit);
  UpdateMapTaskRequest(MapTaskNone);
}

}  // namespace
}  // namespace wexa
