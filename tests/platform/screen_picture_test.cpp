#include "platform/ui/qt/screen_picture.h"

#include <gmock/gmock.h>

#include <QPainter>

#include "platform/gfx/canvas.h"
#include "platform/gfx/qt_image.h"

namespace wexa {
namespace {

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

TEST(ScreenPicture, HandsOnOnlyTheSquaresThatChangedAndPaintsOnlyThere) {
  Bitmap picture({100, 70}, kWhite);
  ScreenPicture shown;
  EXPECT_EQ(shown.Follow(picture), QRegion(0, 0, 100, 70));
  EXPECT_TRUE(shown.Follow(picture).isEmpty()) << "the same frame again";

  constexpr Colour kRed{255, 0, 0};
  Canvas canvas(picture);
  canvas.Fill({20, 40, 21, 41}, kRed);  // a pixel
  canvas.Fill({99, 0, 100, 70}, kRed);  // a line down the right edge
  const QRegion changed = shown.Follow(picture);
  EXPECT_TRUE(changed.xored(QRegion(16, 32, 16, 16) + QRegion(96, 0, 4, 70)).isEmpty());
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

}  // namespace
}  // namespace wexa
