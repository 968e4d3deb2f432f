#include "platform/ui/qt/screen_picture.h"

#include <gmock/gmock.h>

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

TEST(ScreenPicture, ShowsEveryColourAsQtItselfWouldInTheScreensFormat) {
  const Bitmap picture = EveryPixel();
  for (const QImage::Format format :
       {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16}) {
    ScreenPicture shown;
    shown.UseFormat(format);
    EXPECT_EQ(shown.Follow(picture), QRegion(0, 0, 256, 256));
    EXPECT_EQ(shown.Image(), AsImage(picture).convertToFormat(format)) << format;
  }
  // A format that changes later converts what is already shown.
  ScreenPicture shown;
  shown.Follow(picture);
  shown.UseFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(shown.Image(), AsImage(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(ScreenPicture, HandsOnOnlyTheSquaresThatChanged) {
  Bitmap picture({100, 70}, kWhite);
  ScreenPicture shown;
  EXPECT_EQ(shown.Follow(picture), QRegion(0, 0, 100, 70));
  EXPECT_TRUE(shown.Follow(picture).isEmpty()) << "the same frame again";

  constexpr Colour kRed{255, 0, 0};
  Canvas canvas(picture);
  canvas.Fill({20, 40, 21, 41}, kRed);  // a pixel
  canvas.Fill({99, 0, 100, 70}, kRed);  // a line down the right edge
  EXPECT_EQ(shown.Follow(picture), QRegion(16, 32, 16, 16) + QRegion(96, 0, 4, 70));
  EXPECT_EQ(shown.Image(), AsImage(picture).convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(shown.Follow(picture).isEmpty());

  EXPECT_EQ(shown.Follow(Bitmap({50, 50})), QRegion(0, 0, 50, 50)) << "a new size";
}

}  // namespace
}  // namespace wexa
