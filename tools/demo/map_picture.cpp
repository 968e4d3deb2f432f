/*
 * Paints the demo landscape as a bitmap, layer upon layer. DrawGround sets every pixel from the
 * elevation there, DrawLine blends stream, paths and road over it, and a Canvas on the same bitmap
 * adds houses and names. Places are in metres east and north of the map's centre, and SpotAt and
 * PixelOf convert between them and pixels. Later layers cover earlier ones, so the order of calls
 * in DrawMapPicture matters.
 */
#include "demo/map_picture.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "demo/landscape.h"
#include "platform/gfx/canvas.h"

namespace wexa::demo {
namespace {

constexpr int kSide = 2000;
constexpr double kMetresPerPixel = kMapSideMetres / kSide;

constexpr Colour kMeadow{246, 242, 222};
constexpr Colour kForest{196, 222, 168};
constexpr Colour kShadow{84, 92, 112};
constexpr Colour kContour{176, 124, 72};
constexpr Colour kShallows{190, 224, 242};
constexpr Colour kDeepWater{140, 192, 230};
constexpr Colour kWaterLine{58, 128, 190};
constexpr Colour kInk{60, 56, 56};
constexpr Colour kRoadSurface{255, 220, 120};
constexpr Colour kFootpath{128, 72, 48};

// Shares outside 0 to 1 are allowed: DrawStroke's turns negative away from its line, and `from`
// then comes back unchanged.
Colour Mix(Colour from, Colour to, double share) {
  const auto mix = [t = std::clamp(share, 0.0, 1.0)](double a, double b) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, t)));
  };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

Spot SpotAt(int x, int y) {
  return {(x - kSide / 2) * kMetresPerPixel, (kSide / 2 - y) * kMetresPerPixel};
}

PixelPoint PixelOf(Spot spot) {
  return {kSide / 2 + static_cast<int>(std::lround(spot.east / kMetresPerPixel)),
          kSide / 2 - static_cast<int>(std::lround(spot.north / kMetresPerPixel))};
}

// The ground at one pixel; the rises are in metres a pixel.
struct Ground {
  double height;
  double rise_east;
  double rise_south;

  // How much of the pixel a line `width` pixels wide covers that runs at height `level`.
  double LineCover(double level, double width) const {
    // Height difference over steepness gives the distance in pixels: 3 m off, on ground that rises
    // 1.5 m a pixel, is 2 pixels. The small term keeps level ground from dividing by zero.
    const double pixels_away =
        std::abs(height - level) / (std::hypot(rise_east, rise_south) + 1e-6);
    return std::clamp(width / 2 + 0.5 - pixels_away, 0.0, 1.0);
  }
  double ContourCover(double interval, double width) const {
    return LineCover(std::round(height / interval) * interval, width);
  }
};

Colour LandColour(Spot spot, const Ground& ground) {
  Colour colour = Mix(kMeadow, kForest, 0.5 + 60 * Woodland(spot));
  // Ground that rises to the east and south faces the light in the north-west and turns paler; the
  // opposite slopes darken.
  const double towards_light = (ground.rise_east + ground.rise_south) / kMetresPerPixel;
  colour = towards_light > 0 ? Mix(colour, kWhite, towards_light * 0.5)
                             : Mix(colour, kShadow, -towards_light * 0.36);
  colour = Mix(colour, kContour, 0.45 * ground.ContourCover(10, 0.9));
  return Mix(colour, kContour, 0.7 * ground.ContourCover(50, 1.5));
}

Colour GroundColour(Spot spot, const Ground& ground) {
  const double depth = kLakeLevelMetres - ground.height;
  const Colour colour =
      depth > 0 ? Mix(kShallows, kDeepWater, depth / 20) : LandColour(spot, ground);
  return Mix(colour, kWaterLine, ground.LineCover(kLakeLevelMetres, 1.6));
}

std::vector<double> RowOfHeights(int y) {
  // One more than the picture is wide, so that the last column has an eastern neighbour to take
  // its rise from.
  std::vector<double> heights(kSide + 1);
  for (int x = 0; x <= kSide; ++x) heights[x] = Elevation(SpotAt(x, y));
  return heights;
}

void DrawGround(Bitmap& picture) {
  std::vector<double> row = RowOfHeights(0);
  for (int y = 0; y < kSide; ++y) {
    // Gives the rise to the south, then becomes the next row, so no height is computed twice.
    std::vector<double> below = RowOfHeights(y + 1);
    for (int x = 0; x < kSide; ++x) {
      const Ground ground{row[x], row[x + 1] - row[x], below[x] - row[x]};
      picture.Row(y)[x] = ToPixel(GroundColour(SpotAt(x, y), ground));
    }
    row = std::move(below);
  }
}

// A stroke with soft edges, placed finer than a pixel.
void DrawStroke(Bitmap& picture, Spot from, Spot to, double width, Colour colour) {
  const PixelPoint a = PixelOf(from), b = PixelOf(to);
  // The margin exceeds the soft edge's reach of width / 2 + 0.5 pixels, and the intersection keeps
  // the loops inside the picture.
  const PixelRect box =
      PixelRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}
          .Grown(static_cast<int>(width) + 2)
          .Intersection(picture.Bounds());
  const Spot run{to.east - from.east, to.north - from.north};
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const Spot spot = SpotAt(x, y);
      // The nearest point of the segment, as a share of its length. The clamp rounds the ends off.
      const double along =
          std::clamp(((spot.east - from.east) * run.east + (spot.north - from.north) * run.north) /
                         (run.east * run.east + run.north * run.north),
                     0.0, 1.0);
      const double away =
          Distance(spot, {from.east + along * run.east, from.north + along * run.north});
      Pixel& pixel = picture.Row(y)[x];
      pixel = ToPixel(Mix(ToColour(pixel), colour, width / 2 + 0.5 - away / kMetresPerPixel));
    }
  }
}

enum class Dashes { kNo, kYes };

void DrawLine(Bitmap& picture, const std::vector<Spot>& line, double width, Colour colour,
              Dashes dashes = Dashes::kNo) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    // Dashes follow the spacing of the points: two strokes are drawn and the third is left out.
    // Strokes that start at or below the lake's level are skipped too.
    const bool is_gap = dashes == Dashes::kYes && i % 3 == 0;
    if (!is_gap && Elevation(line[i - 1]) > kLakeLevelMetres) {
      DrawStroke(picture, line[i - 1], line[i], width, colour);
    }
  }
}

void DrawVillage(Canvas& canvas) {
  // The fixed seed gives the same village on each run. One roll more or less changes the houses
  // after it.
  std::minstd_rand dice(7);
  const auto roll = [&](int low, int high) {
    return low + static_cast<int>(dice() % (high - low));
  };
  const std::vector<Spot> road = Road();
  for (std::size_t i = 0; i < road.size(); i += 4) {
    if (road[i].east < -60 || road[i].east > 420) continue;
    for (const int metres_north : {-62, -22, 28, 66}) {
      // The distance from the road is also the percentage of plots left empty: 22 in 100 at 22 m,
      // 62 at 62 m.
      if (roll(0, 100) < std::abs(metres_north)) continue;
      const Spot house{road[i].east, road[i].north + metres_north + roll(-4, 5)};
      canvas.Fill(PixelRect::At(PixelOf(house), {roll(7, 13), roll(6, 10)}), {112, 96, 92});
    }
  }
}

void DrawName(Canvas& canvas, std::wstring_view name, Spot spot, const Font& font, Colour colour) {
  canvas.SetFont(font);
  canvas.SetTextColour(colour);
  const PixelSize size = canvas.MeasureText(name);
  canvas.DrawText(name, PixelOf(spot) - PixelPoint{size.width / 2, size.height / 2});
}

}  // namespace

Bitmap DrawMapPicture() {
  Bitmap picture({kSide, kSide});
  DrawGround(picture);
  DrawLine(picture, Stream(), 2.2, kWaterLine);
  DrawLine(picture, LakePath(), 1.8, kFootpath, Dashes::kYes);
  DrawLine(picture, SummitPath(), 1.8, kFootpath, Dashes::kYes);
  // The narrower surface on top leaves 1.25 pixels of ink along either side.
  DrawLine(picture, Road(), 9, kInk);
  DrawLine(picture, Road(), 6.5, kRoadSurface);

  Canvas canvas(picture);
  DrawVillage(canvas);
  DrawName(canvas, L"Lake Velmora", {0, 0}, {.height = 30, .italic = true}, kWaterLine);
  for (const Landmark& landmark : Landmarks()) {
    const Spot below{landmark.spot.east, landmark.spot.north - 48};
    DrawName(canvas, landmark.name, below, {.height = 18}, kInk);
  }
  DrawName(canvas, L"Wexa", {190, -545}, {.height = 30, .bold = true}, kInk);
  DrawName(canvas, L"Larch Wood", {-720, 520}, {.height = 24, .italic = true}, {60, 110, 56});
  DrawName(canvas, L"High Pasture", {900, 380}, {.height = 24, .italic = true}, kFootpath);
  return picture;
}

}  // namespace wexa::demo
