#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"

namespace wexa {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kGrey{96, 96, 96};

// One number for every pixel of the picture, so that a table can hold a picture exactly.
std::uint64_t Fingerprint(const Bitmap& bitmap) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const Pixel pixel : bitmap.Pixels()) {
    hash = (hash ^ pixel) * 1099511628211ULL;
  }
  return hash;
}

struct Stroke {
  Pen pen;
  std::vector<PixelPoint> points;
  std::optional<PixelRect> within;
};

struct LineCase {
  const char* name;
  std::vector<Stroke> strokes;
  std::uint64_t fingerprint;
};

Pen Solid(int width, Colour colour = kRed) { return {PenStyle::kSolid, width, colour}; }
Pen Dashed(int width, Colour colour = kBlue) { return {PenStyle::kDashed, width, colour}; }

// An odd width leaves the rows unaligned.
constexpr PixelSize kPictureSize{61, 47};

// The pixels that lines set, as they stood when the walk was made cheaper; a change of any one
// pixel changes the figure.
const std::vector<LineCase>& LineCases() {
  static const std::vector<LineCase> cases = {
      {"thin lines in every direction",
       {{Solid(1), {{30, 23}, {55, 30}}},
        {Solid(1), {{30, 23}, {37, 44}}},
        {Solid(1), {{30, 23}, {23, 2}}},
        {Solid(1), {{30, 23}, {2, 14}}},
        {Solid(1), {{30, 23}, {58, 5}}},
        {Solid(1), {{30, 23}, {4, 40}}},
        {Solid(1), {{5, 5}, {45, 45}}},
        {Solid(1), {{5, 45}, {45, 5}}}},
       0x976c194ed36f32c9},
      {"wide lines and their round ends",
       {{Solid(2), {{4, 4}, {20, 9}}},
        {Solid(3), {{4, 14}, {20, 14}, {20, 30}}},
        {Solid(4), {{30, 4}, {40, 25}}},
        {Solid(5), {{45, 5}, {58, 18}, {46, 30}}},
        {Solid(8), {{10, 38}, {50, 41}}},
        {Solid(13), {{30, 30}, {31, 31}}}},
       0xf21d0b522501911f},
      {"dashes run on across the segments",
       {{Dashed(1), {{2, 3}, {57, 3}, {57, 20}, {3, 44}, {3, 10}}},
        {Dashed(2), {{10, 10}, {50, 10}, {20, 30}}},
        {Dashed(3), {{8, 38}, {55, 38}}}},
       0x180d7a6bd9a3cc04},
      {"the hidden part of a dashed line counts",
       {{Dashed(1), {{-400, 20}, {30, 20}, {30, -300}, {30, 45}}},
        {Dashed(1), {{-1'000'000, -999'980}, {1'000'000, 1'000'020}}},
        {Dashed(2), {{70, 44}, {-90, 30}}}},
       0x232ec91e214c1be4},
      {"ends beyond the edges",
       {{Solid(1), {{-5, 10}, {70, 12}}},
        {Solid(3), {{-2, -2}, {64, 50}}},
        {Solid(6), {{60, 0}, {0, 46}}},
        {Solid(4), {{-1, 30}, {30, -1}}},
        {Solid(9), {{61, 40}, {30, 47}}},
        {Solid(2), {{-2'000'000'000, 25}, {2'000'000'000, 26}}}},
       0x71fdf6b626c29216},
      {"within an area",
       {{Solid(1), {{0, 0}, {60, 46}, {0, 46}, {60, 0}}, PixelRect{10, 8, 40, 30}},
        {Solid(5), {{3, 40}, {58, 6}, {58, 44}}, PixelRect{20, 20, 61, 47}},
        {Dashed(1), {{0, 23}, {60, 23}, {30, 0}, {30, 46}}, PixelRect{25, 10, 50, 35}},
        {Solid(3), {{-10, 2}, {70, 45}}, PixelRect{-5, -5, 12, 60}}},
       0x5a2c8618ee90db6a},
      {"a halo under a line",
       {{Solid(3, kGrey), {{2, 40}, {15, 12}, {30, 30}, {45, 8}, {59, 40}}},
        {Solid(1), {{2, 40}, {15, 12}, {30, 30}, {45, 8}, {59, 40}}},
        {Solid(3, kGrey), {{62, 44}, {-2, 44}}},
        {Solid(1, kBlue), {{62, 44}, {-2, 44}}}},
       0x664b4e9defb9014b},
  };
  return cases;
}

// Every pixel of a line, whichever way it was drawn: a table of the cases where one is easily
// lost (the phase of the dashes, wide ends, clipped ends, halos), pinned picture by picture.
TEST(CanvasLinesTest, LinesSetThePixelsTheyAlwaysHave) {
  for (const LineCase& line_case : LineCases()) {
    Bitmap bitmap{kPictureSize};
    Canvas canvas{bitmap};
    for (const Stroke& stroke : line_case.strokes) {
      canvas.SetPen(stroke.pen);
      if (stroke.within) {
        canvas.Polyline(stroke.points, *stroke.within);
      } else {
        canvas.Polyline(stroke.points);
      }
    }
    EXPECT_EQ(Fingerprint(bitmap), line_case.fingerprint) << line_case.name;
  }
}

// A line of a track: long, of short segments, going over its own ground now and then.
std::vector<PixelPoint> TrackLike(std::mt19937& random, int count) {
  std::vector<PixelPoint> points{{30, 23}};
  for (int i = 1; i < count; ++i) {
    const PixelPoint last = points.back();
    const int reach = i % 17 == 0 ? 40 : 4;
    points.push_back({last.x + static_cast<int>(random() % (2 * reach + 1)) - reach,
                      last.y + static_cast<int>(random() % (2 * reach + 1)) - reach});
    if (points.back().x < -20 || points.back().x > 80) points.back().x = 30;
    if (points.back().y < -20 || points.back().y > 66) points.back().y = 23;
  }
  return points;
}

// Many lines of every slope, width and style, some reaching past the edges, some drawn within an
// area, some long enough for a track's: the same pixels as before, in one figure for each pen.
TEST(CanvasLinesTest, ManyLinesSetThePixelsTheyAlwaysHave) {
  struct PenCase {
    Pen pen;
    std::uint64_t fingerprint;
  };
  const PenCase kPens[] = {
      {Solid(1), 0x26aea77742ae95bb},  {Solid(2), 0x61b68cebf5225b5c},
      {Solid(3), 0xd562b69c1161a9ca},  {Solid(5), 0xd01a88dc5d8fb9e9},
      {Solid(10), 0x5b63ac576eaa6278}, {Solid(14), 0x90e1e962e76a24d6},
      {Dashed(1), 0x1ec4de4e0a2e4a00}, {Dashed(3), 0xb60c1d86606fcc20},
  };
  for (const PenCase& pen_case : kPens) {
    std::mt19937 random(11);
    // Half the lines stay inside the picture, the others reach past its edges.
    bool inside = false;
    const auto coordinate = [&](int side) {
      return inside ? static_cast<int>(random() % side)
                    : static_cast<int>(random() % (side + 30)) - 15;
    };
    Bitmap bitmap{kPictureSize};
    Canvas canvas{bitmap};
    canvas.SetPen(pen_case.pen);
    std::uint64_t fingerprints = 0;
    for (int round = 0; round < 40; ++round) {
      canvas.Clear(kWhite);
      for (int line = 0; line < 6; ++line) {
        inside = line % 2 == 1;
        std::vector<PixelPoint> points;
        const int count = 2 + static_cast<int>(random() % 4);
        for (int i = 0; i < count; ++i) points.push_back({coordinate(61), coordinate(47)});
        if (line == 0) {
          const PixelRect within{coordinate(61), coordinate(47), coordinate(61) + 30,
                                 coordinate(47) + 30};
          canvas.Polyline(points, within);
        } else {
          canvas.Polyline(points);
        }
      }
      if (round % 8 == 0) canvas.Polyline(TrackLike(random, 300));
      if (round % 8 == 4) canvas.Polyline(TrackLike(random, 40));
      fingerprints = fingerprints * 31 + Fingerprint(bitmap);
    }
    EXPECT_EQ(fingerprints, pen_case.fingerprint)
        << "width " << pen_case.pen.width
        << (pen_case.pen.style == PenStyle::kDashed ? " dashed" : "");
  }
}

}  // namespace
}  // namespace wexa
