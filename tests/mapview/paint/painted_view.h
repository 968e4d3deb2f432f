#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gps/gps_fix.h"
#include "mapview/map_view.h"
#include "support/fake_clock.h"
#include "support/temp_device.h"

namespace wexa {

// A small upright view that paints into a bitmap, at one metre a pixel and with every overlay
// switched off. Places are metres east and north of `origin`, by default 45° N, 6° E.
class PaintedView : public testing::Test {
 protected:
  static constexpr PixelRect kClient = {0, 0, 240, 320};

  PaintedView() {
    view.DisplayFlags.Assign(0);
    view.ModeFlags.Set(ModeNoMinDistance);
    view.ViewState.Set(ViewButtonsHidden);
    view.SetManualZoom();
    SetMetresPerPixel(1);
  }

  LatLon Place(double east, double north) const {
    constexpr double kMetresPerDegree = kKmPerHalfTurn * 1000 / kDegreesPerHalfTurn;
    return {
        origin.Latitude + north / kMetresPerDegree,
        origin.Longitude + east / kMetresPerDegree / std::cos(DegreesToRadians(origin.Latitude))};
  }

  void SetMetresPerPixel(double metres) {
    view.Transform.UserScale = static_cast<float>(kKmPerHalfTurn * 1000 / metres);
    view.Transform.CurrentScale = view.Transform.UserScale;
  }

  void StandAt(double east, double north, int course = 0) {
    const auto [latitude, longitude] = Place(east, north);
    view.ApplyFix({latitude, longitude, 5, 100, course, 40, GetLocalTimeDays()});
  }

  // A point of a track, a second after the one before.
  TrackPoint& Record(double east, double north, float altitude = 100, int layer = kLiveLayer) {
    clock.Advance(1000);
    const auto [latitude, longitude] = Place(east, north);
    return *view.Tracks.Layers[layer].Append(0, [&](TrackPoint& point) {
      point.Set({.longitude = longitude / kDegreesPerHalfTurn,
                 .latitude = latitude / kDegreesPerHalfTurn,
                 .speed = 5,
                 .altitude = altitude,
                 .style = style,
                 .time = GetLocalTimeDays(),
                 .flags = Flags<TrackPointFlags>()});
      return true;
    });
  }

  Point& AddPoint(std::wstring_view name, double east, double north) {
    const auto [latitude, longitude] = Place(east, north);
    return *view.MergePoint(Point(name, L"", latitude, longitude), MergeMode::kAlwaysAdd);
  }

  void Paint(bool render_maps = true) {
    clock.Advance(1000);
    view.UpdateView(kClient);
    if (!view.StatusMessage.empty()) banner = view.StatusMessage;
    view.Paint(canvas, kClient, banner, render_maps);
  }

  // Where a place is drawn while the view is north up and centred on 0, 0.
  PixelPoint At(int east, int north) const {
    return view.Painting.MapAreaRect.Centre() + PixelPoint{east, -north};
  }

  // The maps keep the lowest green bit for themselves.
  bool Shows(PixelPoint pixel, Colour colour) const {
    return (screen.At(pixel) | kEmptyPixelBit) == (ToPixel(colour) | kEmptyPixelBit);
  }

  int Count(const PixelRect& area, Colour colour) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) count += Shows({x, y}, colour);
    }
    return count;
  }

  int CountNear(PixelPoint pixel, Colour colour, int radius = 3) const {
    return Count(PixelRect::At(pixel, {1, 1}).Grown(radius), colour);
  }

  LatLon origin = {45, 6};
  FakeClock clock;
  TempDevice device;
  MapView view{kClient};
  Bitmap screen{kClient.Size()};
  Canvas canvas{screen};
  std::wstring banner;
  ColourWord style = 0;  // of the points that Record adds
};

}  // namespace wexa
