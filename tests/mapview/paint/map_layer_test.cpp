/*
 * Runs the real map thread against a view with one small map and checks what gets painted. The
 * fixture writes the image, configures the map and paints once; a test then starts the thread,
 * steers it by requests, state flags and the fake clock, and polls until the effect shows. The
 * destructor stops the thread before the base class goes.
 */
#include <atomic>
#include <thread>

#include "core/globals/map_task_request.h"
#include "core/globals/state_flags.h"
#include "mapview/map_thread.h"
#include "mapview/paint/palette.h"
#include "painted_view.h"
#include "support/eventually.h"

namespace wexa {
namespace {

constexpr Colour kLand{200, 232, 160};
constexpr Colour kLandmark{248, 0, 248};

// A map of 600 x 600 m around the origin, a metre a pixel, with a square of 3 x 3 pixels that is
// centred 60 m east and 80 m north of it.
class MapLayer : public PaintedView {
 protected:
  MapLayer() {
    Bitmap image({600, 600}, kLand);
    // The middle of the image is the origin: row 220 starts 300 - 220 = 80 m north of it, and
    // column 359 ends 60 m east.
    Canvas(image).Fill(PixelRect::At({359, 220}, {1, 1}).Grown(1), kLandmark);
    const std::vector<std::uint8_t> png = EncodePng(image);
    device.Write(L"\\map.png", std::string(png.begin(), png.end()));
    map->Configure(
        {.Path = L"\\map.png",
         .Corners = {Place(-300, 300), Place(300, 300), Place(-300, -300), Place(300, -300)},
         .MapFlags = MapEnabled});
    StandAt(0, 0);
    Paint();
  }

  ~MapLayer() override {
    // Some thread objects are never started. A started one must be joined here, since it uses the
    // view and destroying a joinable std::thread ends the program.
    if (!map_thread.joinable()) return;
    UpdateMapTaskRequest(MapTaskQuit);
    map_thread.join();
    EXPECT_FALSE(StateFlags.Has(MapThreadRunning));
  }

  void StartMapThread() {
    // The thread finds its view through this global, so it is set first.
    MainMapView = &view;
    map_thread = std::thread(MapTaskThreadProc);
  }

  bool MapGetsLoaded() {
    return Eventually([&] { return map->State() == MapState::kLoaded; });
  }

  std::shared_ptr<RasterMap> map = view.Maps.AddMap();
  std::thread map_thread;
};

TEST_F(MapLayer, AKnownMapPixelLandsUnderTheMarkerOfItsPosition) {
  StartMapThread();
  ASSERT_TRUE(MapGetsLoaded());
  view.SetTurningView(true);
  Point& point = AddPoint(L"", 60, 80);

  // The point is 100 m away at a bearing of about 37 degrees, so a turn by 37 brings it straight
  // above the position.
  const std::pair<int, PixelPoint> expected[] = {{0, At(60, 80)}, {37, At(0, 100)}};
  for (const auto& [rotation, position] : expected) {
    SCOPED_TRACE(rotation);
    StandAt(0, 0, rotation);
    point.SetDisplayMode(PointDisplayMode::kDisplayed);
    Paint();
    Paint();
    ASSERT_EQ(view.Transform.RotationIndex, rotation);
    EXPECT_EQ((PixelPoint{point.ScreenX, point.ScreenY}), position);
    EXPECT_TRUE(Shows(position, kBlue));

    point.SetDisplayMode(PointDisplayMode::kDeactivated);
    Paint();
    EXPECT_TRUE(Shows(position, kLandmark));
    // No landmark pixel may lie elsewhere on the screen.
    EXPECT_EQ(CountNear(position, kLandmark, 3), Count(kClient, kLandmark));
  }
}

TEST_F(MapLayer, FillsTheMapAreaExceptInFastFramesAndWhereNoMapReaches) {
  StartMapThread();
  ASSERT_TRUE(MapGetsLoaded());
  Paint();
  EXPECT_TRUE(Shows({239, 0}, kLand));
  EXPECT_TRUE(Shows({0, 295}, kLand));

  Paint(/*render_maps=*/false);
  EXPECT_EQ(Count(kClient, kLand), 0);

  StandAt(300, 0);
  Paint();
  EXPECT_TRUE(Shows(At(-2, 50), kLand));
  EXPECT_TRUE(Shows(At(2, 50), kWhite));

  // With twice the globe in view, most of the mesh lies on nothing.
  SetMetresPerPixel(1e9);
  Paint();
  EXPECT_TRUE(Shows({239, 100}, kWhite));
}

TEST_F(MapLayer, TheThreadRecoloursTheMapsForTheNight) {
  StartMapThread();
  ASSERT_TRUE(MapGetsLoaded());
  view.DisplayFlags.Set(DisplayNight);
  view.SetDisplayField(DisplayNightMapStyle, static_cast<int>(MapColourMode::kInverted));
  UpdateMapTaskRequest(MapTaskRecolour);
  // Each try paints again, because the recolouring finishes on the other thread at an unknown
  // moment.
  EXPECT_TRUE(Eventually([&] {
    Paint();
    return Shows(At(50, 50), kLand.Inverted());
  }));
}

TEST_F(MapLayer, AMapThatIsLoadedAsksAtOnceToBeDrawn) {
  std::atomic<int> asked = 0;
  std::atomic<bool> loaded_when_asked = false;
  view.MapsLoaded = [&] {
    loaded_when_asked = map->State() == MapState::kLoaded;
    // Counted last, so a reader that sees 1 also sees the stored state.
    ++asked;
  };
  StartMapThread();  // the clock stands still: no periodic pass comes
  ASSERT_TRUE(MapGetsLoaded());
  EXPECT_TRUE(Eventually([&] { return asked == 1; }));
  EXPECT_TRUE(loaded_when_asked);
}

TEST_F(MapLayer, TheThreadLoadsNothingWhileTheDisplayIsOff) {
  StateFlags.Set(DisplayOff);
  StartMapThread();
  // A request that is gone has been taken, not yet handled. Once the second is taken too, the
  // first has been dealt with.
  for (int request = 0; request < 2; ++request) {
    UpdateMapTaskRequest(MapTaskLoad);
    ASSERT_TRUE(Eventually([] { return WaitForMapTaskRequest(0) == MapTaskNone; }));
  }
  EXPECT_FALSE(map->HoldsImage());

  // The periodic pass needs no request.
  StateFlags.Clear(DisplayOff);
  clock.Advance(1101);
  // The clock moves on at each try, in case the thread was not yet waiting at the first advance.
  EXPECT_TRUE(Eventually([&] {
    clock.Advance(100);
    return map->HoldsImage();
  }));
}

TEST_F(MapLayer, TheThreadKeepsARequestUntilAnEditorIsDone) {
  view.LockMaps(true);
  StartMapThread();
  UpdateMapTaskRequest(MapTaskRecolour);
  ASSERT_TRUE(Eventually([] { return StateFlags.Has(MapThreadRunning); }));
  // The request is still pending although the thread runs, as the maps are locked.
  EXPECT_EQ(WaitForMapTaskRequest(0), MapTaskRecolour);

  view.LockMaps(false);
  EXPECT_TRUE(Eventually([&] {
    clock.Advance(100);
    return map->HoldsImage();
  }));
}

}  // namespace
}  // namespace wexa
