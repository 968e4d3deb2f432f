/*
 * Checks drawing on a bitmap by reading its pixels back: lines, shapes, text, copied bitmaps,
 * masked images and picture decoding. Tests measure the inked area, count pixels of one exact
 * colour or compare whole bitmaps. Where no fixed answer is at hand, a second bitmap is made
 * another way, from single segments, from a copy of the whole drawing or by blending glyph
 * coverage by hand, and the two must be equal. A new bitmap is white, and the inked area is
 * measured against that.
 */
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "platform/gfx/blend.h"
#include "platform/gfx/glyph_cache.h"
#include "platform/gfx/image_list.h"

namespace wexa {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

// The smallest rectangle around all that is not white.
PixelRect InkedArea(const Bitmap& bitmap) {
  // Starts inside out, so that the first inked pixel sets all four sides. If nothing is inked it
  // stays inside out and counts as empty, and the caller gets a plain empty rectangle to compare
  // with.
  PixelRect area{INT_MAX, INT_MAX, 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.At({x, y}) == ToPixel(kWhite)) continue;
      area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
              std::max(area.bottom, y + 1)};
    }
  }
  return area.IsEmpty() ? PixelRect{} : area;
}

class CanvasTest : public testing::Test {
 protected:
  // Matches the exact colour only: a pixel blended at a smoothed edge is not counted.
  auto Count(Colour colour) const { return std::ranges::count(bitmap.Pixels(), ToPixel(colour)); }

  // An odd width leaves the rows unaligned.
  Bitmap bitmap{{101, 60}};
  // Declared after the bitmap it draws on, since members are built in the order of declaration.
  Canvas canvas{bitmap};
};

TEST_F(CanvasTest, ShapesLeaveOutTheirRightAndBottomEdges) {
  constexpr PixelRect kArea{10, 20, 41, 51};
  const std::array<void (*)(Canvas&, const PixelRect&), 3> shapes{
      [](Canvas& on, const PixelRect& area) { on.Rectangle(area); },
      [](Canvas& on, const PixelRect& area) { on.Ellipse(area); },
      [](Canvas& on, const PixelRect& area) {
        on.RoundedRectangle(area, {8, 8});
      },
  };
  for (const auto draw : shapes) {
    for (const Brush brush : {Brush{kRed}, kNoBrush}) {
      canvas.Clear(kWhite);
      canvas.SetBrush(brush);
      draw(canvas, kArea);
      EXPECT_EQ(InkedArea(bitmap), kArea);
      // The centre tells a filled shape from a hollow one, which the inked area alone cannot, as
      // the outline gives both the same bounds.
      EXPECT_EQ(bitmap.At(kArea.Centre()), ToPixel(brush.hollow ? kWhite : kRed));
    }
  }
}

TEST_F(CanvasTest, LinesFollowThePen) {
  canvas.Line({10, 5}, {30, 5});
  // A thin line leaves out its end point: x runs from 10 to 29, so the area's right side is 30.
  EXPECT_EQ(InkedArea(bitmap), (PixelRect{10, 5, 30, 6}));

  canvas.Clear(kWhite);
  canvas.SetPen({PenStyle::kSolid, 5, kRed});
  canvas.Line({20, 10}, {20, 40});
  // A pen 5 wide reaches 2 pixels past the line on every side, ends included: columns 18 to 22 and
  // rows 8 to 42.
  EXPECT_EQ(InkedArea(bitmap), (PixelRect{18, 8, 23, 43}));

  canvas.SetPen({PenStyle::kDashed, 1, kBlue});
  canvas.Line({0, 55}, {100, 55});
  // The line covers 100 pixels, x from 0 to 99, of which the dashes colour 60 and the gaps leave
  // 40.
  EXPECT_EQ(Count(kBlue), 60);
}

// A long line that goes over its own path again, as a track does lap after lap, sets the same
// pixels as its segments drawn one by one: nothing is left out where it has been before.
TEST_F(CanvasTest, ALineOverItsOwnPathSetsWhatItsSegmentsDo) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> wobble(-1, 1);
  std::vector<PixelPoint> laps;
  for (int step = 0; step < 600; ++step) {
    // Loops that reach past every edge, with steps of a pixel or a few.
    const double angle = step * 0.07;
    // Before the wobble, x swings between -8 and 108 and y between -6 and 66, around a bitmap of
    // 101 by 60. The 600 steps turn through 42 radians, more than six laps, and the wobble keeps
    // the laps from matching exactly.
    laps.push_back({static_cast<int>(50 + 58 * std::cos(angle)) + wobble(random),
                    static_cast<int>(30 + 36 * std::sin(2 * angle)) + wobble(random)});
  }
  Bitmap by_segments{bitmap.Size()};
  Canvas segments{by_segments};
  for (const int width : {1, 2, 3, 5, 8, 12}) {
    const Pen pen{PenStyle::kSolid, width, kRed};
    canvas.Clear(kWhite);
    canvas.SetPen(pen);
    canvas.Polyline(laps);
    segments.Clear(kWhite);
    segments.SetPen(pen);
    for (std::size_t i = 1; i < laps.size(); ++i) segments.Line(laps[i - 1], laps[i]);
    EXPECT_EQ(bitmap, by_segments) << "width " << width;
  }
}

// Drawn within an area, a line sets there what it sets when drawn whole, dashes and far ends
// included, and nothing elsewhere.
TEST_F(CanvasTest, ALineDrawnWithinAnAreaSetsThereWhatItSetsWhole) {
  std::vector<PixelPoint> line;
  for (int step = 0; step < 300; ++step) {
    const double angle = step * 0.05;
    line.push_back({static_cast<int>(50 + 70 * std::cos(angle)),
                    static_cast<int>(30 + 40 * std::sin(3 * angle))});
  }
  // Sends one segment far off the bitmap and the next one back, so dashes after the detour match
  // only if their pattern is carried on over the part that is not drawn.
  line.push_back({-1'000'000, 400'000});
  line.push_back({60, 20});
  Bitmap whole{bitmap.Size()};
  Canvas whole_canvas{whole};
  for (const Pen pen : {Pen{PenStyle::kSolid, 1, kRed}, Pen{PenStyle::kSolid, 3, kRed},
                        Pen{PenStyle::kSolid, 8, kRed}, Pen{PenStyle::kDashed, 1, kBlue}}) {
    whole_canvas.Clear(kWhite);
    whole_canvas.SetPen(pen);
    whole_canvas.Polyline(line);
    // One area lies inside the bitmap, one sticks out on the left and at the bottom, one is a
    // strip along the right edge, and the last has no width, so nothing may be drawn for it.
    for (const PixelRect within : {PixelRect{20, 10, 45, 33}, PixelRect{-5, 40, 30, 90},
                                   PixelRect{90, 0, 101, 60}, PixelRect{30, 30, 30, 40}}) {
      canvas.Clear(kWhite);
      canvas.SetPen(pen);
      canvas.Polyline(line, within);
      Bitmap expected{bitmap.Size()};
      Canvas(expected).Blit(whole, within.Intersection(bitmap.Bounds()),
                            within.Intersection(bitmap.Bounds()).TopLeft());
      EXPECT_EQ(bitmap, expected) << "width " << pen.width << " within " << within.left << ", "
                                  << within.top;
    }
  }
}

TEST_F(CanvasTest, FarCoordinatesAreClippedWithoutBendingTheShape) {
  // The ends are 4,000,000,000 apart on each axis, more than a 32-bit int holds. The line runs
  // along x = y, so it sets one pixel in each of the 60 rows.
  canvas.Line({-2'000'000'000, -2'000'000'000}, {2'000'000'000, 2'000'000'000});
  EXPECT_EQ(Count(kBlack), 60);
  EXPECT_EQ(bitmap.At({30, 30}), ToPixel(kBlack));

  canvas.SetBrush({kRed});
  // The left side is upright at x = 50, where the outline runs, so the checks look two columns to
  // either side of it.
  canvas.Polygon(std::array<PixelPoint, 3>{{{50, INT_MIN}, {INT_MAX, 0}, {50, INT_MAX}}});
  EXPECT_EQ(bitmap.At({48, 10}), ToPixel(kWhite));
  EXPECT_EQ(bitmap.At({52, 10}), ToPixel(kRed));

  canvas.Clear(kWhite);
  canvas.SetBrush(kNoBrush);
  // A circle about 2,000,000 across whose rightmost column is 50, level with row 30. Over the 60
  // visible rows its edge bends by less than a thousandth of a pixel, so it must show as a
  // straight column.
  canvas.Ellipse({-2'000'000, 30 - 1'000'025, 51, 31 + 1'000'025});
  EXPECT_EQ(InkedArea(bitmap), (PixelRect{50, 0, 51, 60}));

  const Bitmap before = bitmap;
  for (const PixelPoint far : {PixelPoint{INT_MAX, INT_MAX}, {INT_MIN, 0}, {0, INT_MIN}}) {
    canvas.DrawText(L"far", far);
    canvas.Blit(before, far);
    canvas.DrawPicture(ToPicture(before), far);
  }
  EXPECT_EQ(bitmap, before);
}

TEST_F(CanvasTest, TextIsAlignedAndClippedInItsBox) {
  constexpr PixelRect kBox{10, 10, 90, 40};
  canvas.SetFont({6, 14});
  // The background fills the whole cell of the text, so the inked area gives the cell's bounds and
  // not those of the letters.
  canvas.SetTextBackground(kRed);
  const int width = canvas.MeasureText(L"Hello").width;
  const std::pair<TextAlign, int> cases[] = {{TextAlign::kLeft, 10},
                                             {TextAlign::kCentre, 10 + (80 - width) / 2},
                                             {TextAlign::kRight, 90 - width}};
  for (const auto& [align, left] : cases) {
    canvas.Clear(kWhite);
    canvas.DrawText(L"Hello", kBox, align);
    // The text is 14 high in a box of 30, so it starts at 10 + (30 - 14) / 2 = 18.
    EXPECT_EQ(InkedArea(bitmap), PixelRect::At({left, 18}, {width, 14}));
    EXPECT_GT(Count(kBlack), 0);
  }
  canvas.DrawText(L"A text that is much too long for its box", kBox, TextAlign::kCentre);
  EXPECT_EQ(InkedArea(bitmap), (PixelRect{10, 18, 90, 32}));
}

// Each pixel of a glyph within the clip is mixed with the ink by its own coverage, and every other
// pixel is left alone, wherever the clip or the bitmap's edge cuts the glyph.
TEST(FontTest, TextInksEachPixelByItsGlyphsCoverage) {
  constexpr std::wstring_view kText = L"Wg45°éA";
  constexpr Colour kInk{200, 30, 90};
  struct Case {
    Font font;
    PixelRect box;
  };
  const Case cases[] = {
      {{0, 14}, {3, 2, 97, 20}},
      {{0, 33, true}, {11, 4, 70, 40}},           // cut through a glyph on either side
      {{10, 48, true, true}, {40, 12, 101, 60}},  // running off the bitmap's last row
  };
  for (const auto& [font, box] : cases) {
    Bitmap bitmap({101, 60});
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        // The casts wrap, so x = 7 gives 259 - 256 = 3 in red. Neighbouring pixels differ, which
        // makes a glyph blended one pixel off show up.
        bitmap.Row(y)[x] =
            ToPixel({static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 11),
                     static_cast<std::uint8_t>(x * y)});
      }
    }
    Bitmap expected = bitmap;
    {
      FontGlyphs glyphs(font);
      // Text wider than the box makes the difference negative, which puts the corner left of the
      // box and cuts the text on both sides.
      const PixelPoint corner{box.left + (box.Width() - glyphs.Width(kText)) / 2,
                              box.top + (box.Height() - font.height) / 2};
      int cell = corner.x;
      for (const wchar_t character : kText) {
        const Glyph& glyph = glyphs[character];
        for (int y = 0; y < glyph.size.height; ++y) {
          for (int x = 0; x < glyph.size.width; ++x) {
            const PixelPoint at = PixelPoint{cell + x, corner.y + y} + glyph.offset;
            // Tested before the row is indexed, as a glyph may reach outside the bitmap as well as
            // the box.
            if (!box.Intersection(expected.Bounds()).Contains(at)) continue;
            Pixel& pixel = expected.Row(at.y)[at.x];
            pixel = Blend(pixel, ToPixel(kInk), glyph.coverage[y * glyph.size.width + x]);
          }
        }
        // The next cell starts after the advance, not after the glyph's own width, so glyphs may
        // overlap; a shared pixel is then blended twice, in text order.
        cell += glyph.advance;
      }
    }
    Canvas canvas(bitmap);
    canvas.SetFont(font);
    canvas.SetTextColour(kInk);
    canvas.DrawText(kText, box, TextAlign::kCentre);
    EXPECT_TRUE(bitmap == expected) << font.height;
  }
}

TEST(FontTest, CharactersHaveTheAverageWidthAskedFor) {
  const std::wstring_view text = L"Altitude: 1250 m, speed 4.5 km/h";
  for (const Font font : {Font{6, 14}, Font{6, 24, true}, Font{12, 28}}) {
    // The factor 1.0 keeps the division from being done in integers. For a width of 6, the 32
    // characters must average between 5.1 and 6.9.
    EXPECT_NEAR(1.0 * MeasureText(font, text).width / text.size(), font.width, font.width * 0.15);
  }
}

TEST(FontTest, ThreadsDrawTheSameTextWhileFontsAreEvicted) {
  std::array<Bitmap, 3> bitmaps;
  {
    // The threads are joined when this vector goes out of scope, so the inner block must end
    // before the bitmaps are compared.
    std::vector<std::jthread> threads;
    for (Bitmap& bitmap : bitmaps) {
      threads.emplace_back([&bitmap] {
        bitmap = Bitmap({120, 80});
        Canvas canvas(bitmap);
        for (int height = 8; height < 70; ++height) {
          canvas.SetFont({0, height});
          canvas.DrawText(L"45°N", PixelPoint{0, 0});
        }
      });
    }
  }
  // Without this, three blank bitmaps would pass as equal.
  EXPECT_FALSE(InkedArea(bitmaps[0]).IsEmpty());
  EXPECT_EQ(bitmaps[0], bitmaps[1]);
  EXPECT_EQ(bitmaps[0], bitmaps[2]);
}

TEST_F(CanvasTest, BlitKeepsItsPlaceWhenBothSidesAreClipped) {
  Bitmap source({10, 10}, kRed);
  Canvas(source).SetPixel({0, 9}, kBlue);
  // Source points move by (95, -7). The columns left of the source and the rows above the bitmap
  // drop out, which leaves x from 95 to 100 and y from 0 to 2, and the blue pixel at (0, 9) lands
  // on (95, 2).
  canvas.Blit(source, {-5, 5, 20, 20}, {90, -2});
  EXPECT_EQ(InkedArea(bitmap), (PixelRect{95, 0, 101, 3}));
  EXPECT_EQ(bitmap.At({95, 2}), ToPixel(kBlue));
}

TEST_F(CanvasTest, MaskedImageLetsTheBackgroundThroughWithoutAFringe) {
  Bitmap icon({8, 8});
  Canvas(icon).Fill({2, 2, 6, 6}, kRed);
  const auto decoded = DecodePicture(EncodePng(icon));
  ASSERT_TRUE(decoded);
  ImageList images(20);
  const int index = images.Add(*decoded, kWhite);

  canvas.Clear(kBlue);
  canvas.DrawImage(images, index, {0, 0});
  canvas.DrawImage(images, index + 1, {30, 0});
  EXPECT_EQ(bitmap.At({10, 10}), ToPixel(kRed));
  EXPECT_EQ(bitmap.At({1, 1}), ToPixel(kBlue));
  // Red and blue both have no green, and neither does a mix of them, so any green would be white
  // leaking in from the picture's background.
  EXPECT_TRUE(std::ranges::all_of(bitmap.Pixels(), [](Pixel p) { return ToColour(p).green == 0; }));
}

TEST(PictureTest, DamagedBytesAreRefused) {
  std::vector<std::uint8_t> bytes = EncodePng(Bitmap({30, 30}));
  bytes.resize(bytes.size() / 2);
  EXPECT_FALSE(DecodePicture(bytes));
  EXPECT_FALSE(DecodePicture({}));
  EXPECT_TRUE(EmbeddedPicture("pictures/missing.png").IsEmpty());
}

}  // namespace
}  // namespace wexa
