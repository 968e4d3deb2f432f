/*
 * Times the painting of a map view against a plain rotated copy of the same image. A Scene writes
 * the image as a PNG, loads it as a map and turns the view; tracks and points, if wanted, must be
 * added before PaintOverFloor, which does the timing. One figure paints the map without them, the
 * other with both.
 */
#include <cmath>
#include <random>
#include <string>

#include "core/text/format.h"
#include "figure.h"
#include "gps/gps_fix.h"
#include "mapview/map_view.h"
#include "support/eventually.h"
#include "support/temp_device.h"

namespace wexa::bench {
namespace {

constexpr PixelRect kClient = {0, 0, 480, 640};
constexpr int kRotation = 37;
constexpr int kImageSide = 2048;
constexpr double kMetresPerPixel = 5;
constexpr double kMapMetres = kImageSide * kMetresPerPixel;
constexpr int kPairs = 60;

// Metres east and north of the middle of the map.
LatLon Place(double east, double north) {
  constexpr double kMetresPerDegree = kKmPerHalfTurn * 1000 / kDegreesPerHalfTurn;
  // A degree of longitude shrinks with the cosine of the latitude, so the same metres east take
  // more degrees than metres north. The cosine at 45 degrees serves for the whole small map.
  return {45 + north / kMetresPerDegree,
          6 + east / kMetresPerDegree / std::cos(DegreesToRadians(45))};
}

Bitmap PatternedImage() {
  Bitmap image({kImageSide, kImageSide});
  for (int y = 0; y < kImageSide; ++y) {
    for (int x = 0; x < kImageSide; ++x) image.Row(y)[x] = static_cast<Pixel>(x * 31 + y * 2048);
  }
  return image;
}

// A view with all its usual overlays, turned over a loaded map of 10 km at the map's own scale.
class Scene {
 public:
  Scene() {
    // The map is made from the image that FillFromRotatedImage copies, so both sides draw the same
    // pixels.
    const std::vector<std::uint8_t> png = EncodePng(image_);
    device_.Write(L"\\map.png", std::string(png.begin(), png.end()));
    constexpr double kHalf = kMapMetres / 2;
    map_->Configure({.Path = L"\\map.png",
                     .Corners = {Place(-kHalf, kHalf), Place(kHalf, kHalf), Place(-kHalf, -kHalf),
                                 Place(kHalf, -kHalf)},
                     .MapFlags = MapEnabled});
    map_->StartLoading();
    Require(Eventually([&] { return map_->State() == MapState::kLoaded; }), "the map loads");

    view_.SetManualZoom();
    view_.SetTurningView(true);
    view_.DisplayFlags.Clear(DisplaySmoothRotate);
    // Pixels in half a turn of the earth: at 5 metres each, one pixel of the screen covers one of
    // the image.
    view_.Transform.UserScale = static_cast<float>(kKmPerHalfTurn * 1000 / kMetresPerPixel);
    view_.ApplyFix(FixAt(0, 0));
  }

  // Walks of a fix a second that wind about the whole map and end in its middle.
  void FillTracks(int points_each) {
    view_.Tracks.LiveBudgetIndex = TrackPointBudgets.size() - 1;
    for (int layer = 0; layer < kTrackLayerCount; ++layer) {
      // Counts down so that the oldest point is appended first and the last, with phase 0, falls
      // in the middle at the present time.
      for (int left = points_each - 1; left >= 0; --left) {
        // With 45,000 points the first layer reaches a phase of about 5.4, most of a full turn of
        // 6.28. Later layers go along the same curve a little faster, so their points do not
        // coincide.
        const double phase = left * 1.2e-4 * (1 + 0.1 * layer);
        const GpsFix fix = FixAt(2500 * std::sin(3 * phase), 2500 * std::sin(4 * phase));
        view_.Tracks.Layers[layer].Append(0, [&](TrackPoint& point) {
          point.Set({.longitude = fix.Longitude / kDegreesPerHalfTurn,
                     .latitude = fix.Latitude / kDegreesPerHalfTurn,
                     .speed = fix.Speed,
                     .altitude = static_cast<float>(800 + 300 * std::sin(phase)),
                     .course = kRotation,
                     .style = 8 + layer,
                     .time = fix.Time - left / kSecondsPerDay});
          return true;
        });
      }
    }
  }

  // Named points all over the map, every one in view drawn.
  void ScatterPoints(int count) {
    view_.DisplayFlags.Clear(DisplayLimitPoints);
    std::minstd_rand random(1);
    std::uniform_real_distribution<double> metres(-kMapMetres / 2, kMapMetres / 2);
    for (int i = 0; i < count; ++i) {
      // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
      // evaluated, and the places should not depend on it.
      const double east = metres(random);
      const auto [latitude, longitude] = Place(east, metres(random));
      view_.MergePoint(Point(Sprintf(L"Point %d", i), L"", latitude, longitude),
                       MergeMode::kAlwaysAdd);
    }
  }

  double PaintOverFloor() {
    // The checks below read what painting leaves behind, so they need a paint first.
    Paint();
    Paint();
    Require(view_.Transform.RotationIndex == kRotation, "the view is turned");
    Require(map_->MapLoadFlags.Has(MapDrewPixels), "the map is drawn");
    return TimeRatio([&] { Paint(); }, [&] { FillFromRotatedImage(); }, kPairs);
  }

 private:
  static GpsFix FixAt(double east, double north) {
    const auto [latitude, longitude] = Place(east, north);
    return {latitude, longitude, 5, 800, kRotation, 40, GetLocalTimeDays()};
  }

  // As in use, each paint follows a new fix, so what is kept of the live track is out of date.
  void Paint() {
    // Each paint moves 2 metres east. The 63 paints of a measurement cover 126 metres, about 25
    // pixels, so the view stays well inside the map.
    const GpsFix fix = FixAt(2.0 * ++fixes_, 0);
    view_.ApplyFix(fix);
    view_.AddLiveFix(fix);
    Canvas canvas(screen_);
    view_.UpdateView(kClient);
    view_.Paint(canvas, kClient, banner_, true);
  }

  // The least that any paint must do, in 16.16 fixed point.
  void FillFromRotatedImage() {
    // 65536 stands for 1.0, so a shift right by 16 gives the whole pixel.
    const int cos = static_cast<int>(65536 * std::cos(DegreesToRadians(kRotation)));
    const int sin = static_cast<int>(65536 * std::sin(DegreesToRadians(kRotation)));
    const Pixel* source = image_.Row(0);
    for (int y = 0; y < kClient.bottom; ++y) {
      Pixel* row = screen_.Row(y);
      // Starts at column 1024 and row 512 of the image. At 37 degrees the columns read stay
      // between about 639 and 1407 and the rows between 512 and 1311, which is why the loop needs
      // no bounds check. Another angle, screen or image size needs this worked out again.
      int u = (kImageSide << 15) - y * sin;
      int v = (kImageSide << 14) + y * cos;
      for (int x = 0; x < kClient.right; ++x, u += cos, v += sin) {
        // Indexes from the first row, so the rows must follow one another in memory without gaps.
        row[x] = source[(v >> 16) * kImageSide + (u >> 16)];
      }
    }
    Keep(screen_);
  }

  TempDevice device_;
  Bitmap image_ = PatternedImage();
  Bitmap screen_{kClient.Size()};
  MapView view_{kClient};
  // Taken from view_, so it must be declared after it.
  std::shared_ptr<RasterMap> map_ = view_.Maps.AddMap();
  std::wstring banner_;
  int fixes_ = 0;
};

double MeasureMap() { return Scene().PaintOverFloor(); }

double MeasureFullTracks() {
  Scene scene;
  scene.FillTracks(45000);
  scene.ScatterPoints(2000);
  return scene.PaintOverFloor();
}

const Figure kMap("paint_map", 8, MeasureMap);
const Figure kFullTracks("paint_full_tracks", 30, MeasureFullTracks);

}  // namespace
}  // namespace wexa::bench
