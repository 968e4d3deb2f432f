#include "platform/ui/qt/screen_picture.h"

#include <gmock/gmock.h>

#include <QPainter>
#include <functional>
#include <random>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/qt_image.h"
#include "platform/ui/qt/convert.h"

namespace wexa {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

// Every pixel value once, row after row.
Bitmap EveryPixel() {
  Bitmap picture({256, 256});
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) picture.Row(y)[x] = static_cast<Pixel>(y << 8 | x);
  }
  return picture;
}

// What the screen shows within `region` of a screen's picture of `format` that was black.
QImage Painted(const ScreenPicture& shown, QImage::Format format, QSize size,
               const QRegion& region) {
  QImage screen(size, format);
  screen.fill(Qt::black);
  QPainter painter(&screen);
  shown.Paint(painter, region);
  return screen;
}

std::int64_t Area(const QRegion& region) {
  std::int64_t area = 0;
  for (const QRect& rect : region) area += std::int64_t{rect.width()} * rect.height();
  return area;
}

// The pixels in which two pictures of one size differ.
QRegion Differences(const Bitmap& was, const Bitmap& is) {
  QRegion differences;
  for (int y = 0; y < is.Height(); ++y) {
    for (int x = 0; x < is.Width(); ++x) {
      if (was.Row(y)[x] != is.Row(y)[x]) differences += QRect(x, y, 1, 1);
    }
  }
  return differences;
}

void DashedLine(Bitmap& picture, PixelPoint from, PixelPoint to) {
  Canvas canvas(picture);
  canvas.SetPen({.style = PenStyle::kDashed, .colour = {128, 128, 128}});
  canvas.Line(from, to);
}

TEST(ScreenPicture, ShowsEveryColourAsQtItselfWouldInTheScreensFormat) {
  const Bitmap picture = EveryPixel();
  ScreenPicture shown;
  EXPECT_EQ(shown.Follow(picture), QRegion(0, 0, 256, 256));
  // The last is one that Qt converts itself.
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_RGB16, QImage::Format_RGB888}) {
    EXPECT_EQ(Painted(shown, format, {256, 256}, QRegion(0, 0, 256, 256)),
              AsImage(picture).convertToFormat(format))
        << format;
  }
}

TEST(ScreenPicture, HandsOnWhatChangedAndPaintsOnlyThere) {
  Bitmap picture({100, 70}, kWhite);
  ScreenPicture shown;
  EXPECT_EQ(shown.Follow(picture), QRegion(0, 0, 100, 70));
  EXPECT_TRUE(shown.Follow(picture).isEmpty()) << "the same frame again";

  const Bitmap before = picture;
  Canvas canvas(picture);
  canvas.Fill({20, 40, 21, 41}, kRed);  // a pixel
  canvas.Fill({99, 0, 100, 70}, kRed);  // a line down the right edge
  const QRegion changed = shown.Follow(picture);
  EXPECT_TRUE((Differences(before, picture) - changed).isEmpty());
  EXPECT_LE(Area(changed), 3 * 71) << "of 71 pixels that changed";
  EXPECT_TRUE(shown.Follow(picture).isEmpty());

  // Beyond the region the screen keeps what it had; a screen larger than the picture, too.
  const QImage screen = Painted(shown, QImage::Format_RGB32, {120, 80}, changed);
  QImage expected(120, 80, QImage::Format_RGB32);
  expected.fill(Qt::black);
  QPainter painter(&expected);
  for (const QRect& area : changed) painter.drawImage(area, AsImage(picture), area);
  painter.end();
  EXPECT_EQ(screen, expected);

  EXPECT_EQ(shown.Follow(Bitmap({50, 50})), QRegion(0, 0, 50, 50)) << "a new size";
}

// A grid's dashed line that moves by a pixel, as it does at every fix, changes a few hundred pixels
// of a whole screen: what is handed on is the rows or columns they lie in, not the squares that
// the line crosses.
TEST(ScreenPicture, HandsOnLittleMoreThanTheChangedPixelsOfALineThatMoved) {
  struct Line {
    PixelPoint from, to;
  };
  struct Case {
    const char* what;
    std::vector<Line> lines;
    int dx, dy;
  };
  const Case cases[] = {
      {"across", {{{0, 100}, {480, 100}}}, 0, 1},
      {"down", {{{200, 0}, {200, 588}}}, 1, 0},
      {"across, from one band of squares to the next", {{{0, 15}, {480, 15}}}, 0, 1},
      {"down, from one column of squares to the next", {{{15, 0}, {15, 588}}}, 1, 0},
      {"a cross, both ways", {{{0, 100}, {480, 100}}, {{200, 0}, {200, 588}}}, 1, 1},
  };
  for (const Case& moved : cases) {
    Bitmap picture({470, 588});  // the last column of squares is a partial one
    for (const Line& line : moved.lines) DashedLine(picture, line.from, line.to);
    ScreenPicture shown;
    shown.Follow(picture);
    const Bitmap before = picture;
    picture = Bitmap(picture.Size());
    for (const Line& line : moved.lines) {
      DashedLine(picture, {line.from.x + moved.dx, line.from.y + moved.dy},
                 {line.to.x + moved.dx, line.to.y + moved.dy});
    }
    const QRegion changed = shown.Follow(picture);
    const QRegion differences = Differences(before, picture);
    EXPECT_TRUE((differences - changed).isEmpty()) << moved.what;
    EXPECT_LE(Area(changed), 2 * Area(differences)) << moved.what;
  }
}

// Each frame is painted onto one kept screen only where it was said to change, so a change that is
// missed, or a part of what is shown that was not brought up to date, stays on the screen.
TEST(ScreenPicture, TheScreenShowsTheLastFrameWhateverCameBefore) {
  const auto grid = [](int shift) {
    return [shift](Bitmap& picture) {
      picture = Bitmap(picture.Size());
      for (int at = 7 + shift; at < 120; at += 31) {
        DashedLine(picture, {at, 0}, {at, picture.Height()});
        DashedLine(picture, {0, at}, {picture.Width(), at});
      }
    };
  };
  const auto pixel = [](PixelPoint at, Colour colour) {
    return [=](Bitmap& picture) { Canvas(picture).SetPixel(at, colour); };
  };
  std::mt19937 random(23);
  struct Step {
    const char* what;
    std::function<void(Bitmap&)> change;
    bool same = false;  // as the frame before
  };
  const Step steps[] = {
      {"the first frame", [](Bitmap&) {}},
      {"a dashed grid", grid(0)},
      {"the grid moved by a pixel", grid(1)},
      {"no change at all", [](Bitmap&) {}, true},
      {"the grid back where it was", grid(0)},
      {"the first pixel", pixel({0, 0}, kRed)},
      {"the last pixel, in the last partial square", pixel({100, 74}, kBlue)},
      {"the first pixel of the last partial square", pixel({96, 64}, kRed)},
      {"the last pixel of a whole square", pixel({95, 63}, kRed)},
      {"scattered pixels",
       [&](Bitmap& picture) {
         for (int count = 0; count < 300; ++count) {
           const Pixel value = static_cast<Pixel>(random());
           picture.Row(static_cast<int>(random() % picture.Height()))[random() % picture.Width()] =
               value;
         }
       }},
      {"a larger size",
       [](Bitmap& picture) {
         picture = Bitmap({128, 96}, kBlue);
       }},
      {"a line across the larger size", grid(2)},
      {"a smaller size",
       [](Bitmap& picture) {
         picture = Bitmap({37, 21}, kRed);
       }},
      {"all of it", [](Bitmap& picture) { Canvas(picture).Clear(kBlue); }},
  };
  Bitmap picture({101, 75});  // neither side a whole number of squares
  ScreenPicture shown;
  QImage screen(128, 96, QImage::Format_RGB32);
  screen.fill(Qt::black);
  for (const Step& step : steps) {
    step.change(picture);
    const QRegion changed = shown.Follow(picture);
    {
      QPainter painter(&screen);
      shown.Paint(painter, changed);
    }
    EXPECT_EQ(screen.copy(ToQt(picture.Bounds())),
              AsImage(picture).convertToFormat(QImage::Format_RGB32))
        << step.what;
    EXPECT_EQ(changed.isEmpty(), step.same) << step.what;
  }
}

}  // namespace
}  // namespace wexa
