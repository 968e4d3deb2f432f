/*
 * Tests which maps a collection ranks, loads, enables, moves and draws for a place and a scale.
 * Most cases add maps that share one small image, call LoadBestMap as the map thread would, and
 * then read the states of the maps and the global count of image bytes. Groups follow the folders
 * of the paths; calls that take an index accept a map's own index, or ~g for the group g. The last
 * two cases are about locks and threads: one must simply not hang, the other edits, loads and
 * paints at the same time.
 */
#include "maps/map_collection.h"

#include <thread>

#include "core/geo/half_turn.h"
#include "core/globals/state_flags.h"
#include "maps_fixture.h"
#include "support/box_recorder.h"

namespace wexa {
namespace {

using testing::ElementsAre;

constexpr wchar_t kImage[] = L"\\A\\map.png";
// A one-degree map of this size has 64 pixels per degree; kScale expresses that per 180 degrees.
constexpr MapImageSize kSize{64, 64, 2};
constexpr float kScale = 64 * 180;  // shows a map of one degree pixel for pixel

class MapCollectionTest : public MapsFixture {
 protected:
  MapCollectionTest() { device_.Write(kImage, Convert("-size 64x64 xc:red png24:-")); }

  // Runs load passes as the map thread would, and gives the indices of the loaded maps.
  std::vector<int> SettleAt(double longitude) {
    // One pass may leave maps still to be loaded, so there are as many passes as maps. Waiting
    // after each lets the next one decide on settled states.
    for (int pass = 0; pass < maps_.Count(); ++pass) {
      maps_.LoadBestMap(0.5, longitude, kScale);
      WaitForLoads();
    }
    // In the order of the collection, not of the ranking.
    std::vector<int> loaded;
    for (int i = 0; i < maps_.Count(); ++i) {
      if (maps_.MapAt(i)->State() == MapState::kLoaded) loaded.push_back(i);
    }
    return loaded;
  }

  std::vector<bool> Enabled() const {
    std::vector<bool> enabled;
    for (const auto& map : maps_.AllMaps()) enabled.push_back(map->IsEnabled());
    return enabled;
  }
};

TEST_F(MapCollectionTest, RanksByDistanceClassThenResolutionThenNearness) {
  const auto far_away = Add(kImage, Square(1, 60), kSize);
  const auto coarse = Add(kImage, Square(2, -1, 4), kSize);
  const auto beside = Add(kImage, Square(1, 1), kSize);
  const auto off_centre = Add(kImage, Square(1, 0.3), kSize);
  const auto centred = Add(kImage, Square(1, 0), kSize);
  // The finest map here, and it covers the place, but without flags it is not enabled and must
  // appear neither in the ranking nor in the resolution.
  Add(kImage, Square(1, 0, 0.6), kSize, {});
  const auto degenerate = Add(kImage, MapCorners{}, kSize);

  // `beside` does not contain the place, yet precedes `coarse`, which does but has a quarter of
  // the resolution. A map without extent comes last.
  EXPECT_THAT(maps_.RankMaps(0.5, 0.5, kScale),
              ElementsAre(centred, off_centre, beside, coarse, far_away, degenerate));
  EXPECT_NEAR(maps_.BestResolutionAt(0.5, 0.5), kScale, 1);
  EXPECT_NEAR(maps_.BestResolutionAt(1.5, 0.5), kScale / 4, 1);
  // -1 means that no map covers the place.
  EXPECT_EQ(maps_.BestResolutionAt(30, 30), -1);
}

TEST_F(MapCollectionTest, LoadsExactlyTheBestMapsThatFit) {
  for (int west = 0; west < 8; ++west) Add(kImage, Square(1, west));
  maps_.MemoryBudgetMB = 1;  // three maps
  // At 2.5 the map of that place comes first, then its neighbours 1 and 3. Moving to 7.5 must
  // release those three to make room for 5, 6 and 7.
  EXPECT_THAT(SettleAt(2.5), ElementsAre(1, 2, 3));
  EXPECT_THAT(SettleAt(7.5), ElementsAre(5, 6, 7));
  EXPECT_EQ(MapImageBytes, 3 * kSize.Estimate());
  EXPECT_EQ(maps_.MapsHoldingImages, 3);

  // A budget of 0 sets no limit in bytes, so the number of maps decides.
  maps_.MemoryBudgetMB = 0;
  maps_.MaxLoadedMaps = 5;
  EXPECT_THAT(SettleAt(0.5), ElementsAre(0, 1, 2, 3, 4));

  MapOutOfMemoryMark = 2'500'000;
  // Trimming turns the open budget into 1 MB and cuts the five loaded maps to the three that fit.
  maps_.TrimMemory(0.5, 0.5, kScale);
  EXPECT_EQ(maps_.MemoryBudgetMB, 1);
  EXPECT_EQ(MapImageBytes, 3 * kSize.Estimate());
}

TEST_F(MapCollectionTest, AMapTooBigForTheMemoryAllowedIsToldOnceWhileTheOthersWaitQuietly) {
  const BoxRecorder boxes;
  for (int west = 0; west < 4; ++west) Add(kImage, Square(1, west));
  maps_.MemoryBudgetMB = 1;  // three maps
  EXPECT_THAT(SettleAt(1.5), ElementsAre(0, 1, 2));
  // Map 3 would fit on its own but finds the budget taken, so it is marked without a message.
  EXPECT_EQ(maps_.MapAt(3)->State(), MapState::kOutOfMemory);

  Add(L"\\big.png", Square(1, 10), {2000, 2000, 2});
  // The big map exceeds the whole budget by itself. Settling twice shows that the message is not
  // repeated.
  SettleAt(10.5);
  SettleAt(10.5);
  EXPECT_EQ(maps_.MapAt(4)->State(), MapState::kOutOfMemory);
  EXPECT_THAT(boxes.Texts(), ElementsAre(L"Not enought memoiry to load \\big.png"));
}

TEST_F(MapCollectionTest, SwitchesGroupsAndTileSources) {
  for (const wchar_t* path : {L"\\A\\1.png", L"\\A\\2.png", L"\\B\\1.png"}) {
    Add(path, Square(1, 0), kSize);
  }
  Add(L"\\Tiles\\1.jpg", Square(1, 0), kSize, {MapEnabled, MapInternetTile});
  EXPECT_EQ(maps_.GroupSelectionState(), kAllGroups);

  // The groups are \A with index 0, \B with 1, and the tiles.
  maps_.EnableOnlyGroup(1);
  EXPECT_THAT(Enabled(), ElementsAre(false, false, true, false));
  EXPECT_EQ(maps_.GroupSelectionState(), 1);
  maps_.SetGroupEnabled(0, GroupSwitch::kToggle);
  maps_.SetGroupEnabled(1, GroupSwitch::kToggle);
  EXPECT_THAT(Enabled(), ElementsAre(true, true, false, false));
  // Turning on all groups leaves the tiles off, which is why the state is then mixed and not
  // kAllGroups.
  maps_.EnableOnlyGroup(kAllGroups);
  EXPECT_THAT(Enabled(), ElementsAre(true, true, true, false));
  EXPECT_EQ(maps_.GroupSelectionState(), kMixedGroups);
  maps_.EnableOnlyGroup(kNoGroups);
  EXPECT_EQ(maps_.GroupSelectionState(), kNoGroups);
  maps_.EnableTileSource(L"Tiles");
  EXPECT_THAT(Enabled(), ElementsAre(false, false, false, true));

  maps_.RemoveInternetTiles();
  // Removes group 0 with both its maps, so that \B alone is left.
  maps_.RemoveEntry(~0);
  EXPECT_EQ(maps_.Count(), 1);
  EXPECT_TRUE(maps_.HasPath(L"\\B\\1.png", nullptr, 4));
  EXPECT_EQ(maps_.GroupSelectionState(), kNoGroups);  // the emptied groups do not count
}

TEST_F(MapCollectionTest, ShiftsAndGrowsAGroupAboutItsCentre) {
  constexpr double kKmPerDegree = kKmPerHalfTurn / 180;
  const auto west = Add(kImage, Square(0.5, 0), kSize);
  Add(kImage, Square(0.5, 1), kSize);
  const auto degenerate = Add(L"\\B\\dot.png", MapCorners{}, kSize);
  const auto unsized = Add(L"\\B\\unsized.png", Square(1, 0), {}, {});
  maps_.MapList.AssignGroups();
  EXPECT_NEAR(maps_.GroupBounds(~0).KmPerPixel, kKmPerDegree / 64, 1e-9);

  // The group is two degrees wide, centred at latitude 0, longitude 1. It moves one degree north,
  // and two more degrees of width double it. The corner at (0.5, 0) lies 0.5 above and 1 left of
  // the centre; doubled, that is 1 and 2 from (1, 1), so it lands at (2, -1).
  maps_.RecalibrateGroup(~0, kKmPerDegree, 0, 2 * kKmPerDegree, true);
  EXPECT_NEAR(west->Settings().Corners[kTopLeft].Latitude, 2, 1e-9);
  EXPECT_NEAR(west->Settings().Corners[kTopLeft].Longitude, -1, 1e-9);

  // Indices 2 and 3 name the single maps. One has no extent and the other no image size, so both
  // must stay as they are.
  maps_.RecalibrateGroup(2, 1, 1, 1, true);
  maps_.RecalibrateGroup(3, 1, 1, 1, true);
  EXPECT_EQ(degenerate->Settings().Corners[kTopLeft].Latitude, 0);
  EXPECT_EQ(unsized->Settings().Corners[kTopLeft].Latitude, 1);
}

TEST_F(MapCollectionTest, ClearsEveryPixelOfAScreenOfOddSize) {
  // 15 pixels, an odd number, so that clearing several at a time would show if it missed the last.
  std::vector<MapPixel> odd(3 * 5);
  maps_.SetScreen(3, 5, odd.data());
  maps_.ClearScreen(kWhite);
  EXPECT_THAT(odd, testing::Each(PackPixel(255, 255, 255) | kEmptyPixelBit));
  // Detaches the local buffer before it goes out of scope.
  maps_.SetScreen(0, 0, nullptr);
}

TEST_F(MapCollectionTest, NeitherTheLockNorALoaderWaitsForATrimThatIsSkipped) {
  const auto map = Add(kImage, Square(1, 0));
  maps_.WaitTrimDone();
  StateFlags.Set(MapThreadRunning);
  // Held to the end of the test. The two calls below must return in spite of it; if either waited,
  // the test would hang.
  const MapEditLock lock(maps_);
  maps_.WaitTrimDone();
  maps_.LoadBestMap(0.5, 0.5, kScale);
  EXPECT_EQ(map->State(), MapState::kPending);
}

TEST_F(MapCollectionTest, IsEditedLoadedAndRenderedAtOnce) {
  maps_.MemoryBudgetMB = 1;
  std::atomic<int> frames_with_a_map = 0;
  {
    const std::jthread map_thread([&](const std::stop_token& stop) {
      for (int turn = 0; !stop.stop_requested(); ++turn) {
        maps_.LoadBestMap(0.5, 0.5, kScale);
        // Changes the colour mode every 16 turns, running through all four.
        if (turn % 16 == 0) maps_.SetColourMode(static_cast<MapColourMode>(turn / 16 % 4));
        std::this_thread::sleep_for(std::chrono::microseconds(300));
      }
    });
    const std::jthread editor([&](const std::stop_token& stop) {
      for (int turn = 0; !stop.stop_requested(); ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const MapEditLock lock(maps_);
        Add(kImage, Square(1, turn % 7 * 0.1));
        // With at least six maps present, an index from 0 to 4 is valid.
        if (maps_.Count() > 5) maps_.RemoveEntry(turn % 5);
      }
    });
    // Paints in batches of 20 frames until more than 300 have shown a map. At the end of the block
    // the threads are told to stop and are joined, so the removal below runs alone.
    EXPECT_TRUE(Eventually([&] {
      for (int frame = 0; frame < 20; ++frame) {
        Paint(Square(1, 0));
        maps_.BestResolutionAt(0.5, 0.5);
        maps_.GroupSelectionState();
        if ((At(60, 32) & kEmptyPixelBit) == 0) ++frames_with_a_map;
      }
      return frames_with_a_map > 300;
    }));
  }
  while (maps_.Count() > 0) maps_.RemoveEntry(0);
  // With all maps gone, a remainder here would mean an image lost or counted twice during the
  // contest.
  EXPECT_EQ(MapImageBytes, 0);
  EXPECT_THAT(boxes_.Texts(), ElementsAre());
}

}  // namespace
}  // namespace wexa
