/*
 * Gives tests a map collection that draws into a 64 by 64 pixel buffer, with a temporary device
 * for the files and message boxes answered with yes. A test writes an image, lists it with Add,
 * waits for its pixels in Load, draws with Paint and reads the result through At.
 */
#pragma once

#include <gmock/gmock.h>

#include "maps/map_collection.h"
#include "support/box_recorder.h"
#include "support/eventually.h"
#include "support/image_magick.h"
#include "support/temp_device.h"

namespace wexa {

// A north-up square with this north-west corner, in degrees.
inline MapCorners Square(double north, double west, double side = 1) {
  return {{{north, west}, {north, west + side}, {north - side, west}, {north - side, west + side}}};
}

class MapsFixture : public testing::Test {
 protected:
  static constexpr int kSide = 64;  // of the screen, and of most images

  MapsFixture() { maps_.SetScreen(kSide, kSide, screen_.data()); }

  std::shared_ptr<RasterMap> Add(const std::wstring& path, const MapCorners& corners,
                                 MapImageSize size = {}, Flags<MapFlag> flags = MapEnabled) {
    auto map = std::make_shared<RasterMap>();
    map->Configure({.Path = path, .Corners = corners, .Size = size, .MapFlags = flags});
    maps_.AddMap(map);
    return map;
  }

  void WaitForLoads() {
    EXPECT_TRUE(Eventually([&] { return !maps_.AnyMapLoading(); }));
  }

  MapState Load(RasterMap& map) {
    map.StartLoading();
    WaitForLoads();
    return map.State();
  }

  // Renders the whole screen as one cell with these corners, over white.
  void Paint(const MapCorners& view, float scale = kSide * 180) {
    MeshCell cell;
    for (int i = 0; i < 4; ++i) {
      // Corners 0 to 3 run top left, top right, bottom left, bottom right, the order in which
      // Square lists them.
      cell[i] = {i % 2 * kSide, i / 2 * kSide, view[i].Latitude, view[i].Longitude};
    }
    // Render draws from this selection, so it comes first. The default scale, 64 * 180 pixels to
    // half a turn, is 64 to a degree, which fits a one-degree Square to the screen.
    maps_.SelectVisibleMaps(scale, 0);
    maps_.ClearScreen(kWhite);
    maps_.Render(cell);
  }

  MapPixel At(int x, int y) const { return screen_[y * kSide + x]; }

  TempDevice device_;
  BoxRecorder boxes_{Answer::kYes};
  // Declared before maps_, which is given a pointer to these pixels, so that it outlives the
  // collection.
  std::vector<MapPixel> screen_ = std::vector<MapPixel>(kSide * kSide);
  MapCollection maps_;
};

}  // namespace wexa
