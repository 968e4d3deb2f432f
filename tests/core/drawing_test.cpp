/*
 * Checks drawing helpers by the pixels they leave, together with screen scaling and the report of
 * a failed allocation. Text blocks and the offscreen panel are drawn into bitmaps in memory, while
 * the busy banner needs a running user interface and is judged by screenshots.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/allocation.h"
#include "core/device/adaptation.h"
#include "core/drawing/busy_banner.h"
#include "core/drawing/offscreen_bitmap.h"
#include "core/drawing/pens_and_fonts.h"
#include "core/drawing/text_block.h"
#include "core/globals/windows.h"
#include "support/box_recorder.h"
#include "support/ui_driver.h"

namespace wexa {
namespace {

constexpr Colour kRed{255, 0, 0};

bool Shows(const Bitmap& bitmap, const PixelRect& area, Colour colour) {
  const Bitmap part = bitmap.Cropped(area);
  return std::ranges::count(part.Pixels(), ToPixel(colour)) > 0;
}

TEST(Drawing, ATextBlockSharesItsBoxAmongItsLines) {
  Bitmap bitmap({60, 120});
  Canvas canvas(bitmap);
  const Font font = GetCachedFont(0, 33, kFontSemibold);
  canvas.SetFont(font);
  EXPECT_EQ(MeasureTextBlock(L"H\nHH", canvas), (PixelSize{canvas.MeasureText(L"HH").width, 79}));
  EXPECT_EQ(DrawTextBlockLeft(L"", bitmap.Bounds(), canvas, kRed, kBlack), 0);
  // The blank line counts, so each of the three gets 40 of the 120 pixels and the middle band
  // stays without black. Aligned to the right, the text leaves the left half free.
  EXPECT_EQ(DrawTextBlockRight(L"H\n\nH", bitmap.Bounds(), canvas, kRed, kBlack), 3);
  for (const int top : {0, 40, 80}) {
    EXPECT_EQ(Shows(bitmap, {30, top, 60, top + 40}, kBlack), top != 40);
  }
  EXPECT_FALSE(Shows(bitmap, {0, 0, 30, 120}, kBlack));

  Bitmap plain({60, 120});
  Canvas plain_canvas(plain);
  plain_canvas.SetFont(font);
  DrawTextBlockRight(L"H\n\nH", plain.Bounds(), plain_canvas, std::nullopt, kBlack);
  // Leaving out the first colour must change the picture, which shows that kRed is really drawn.
  EXPECT_NE(bitmap, plain);
}

TEST(Drawing, AnOffscreenPanelKeepsItsPictureWhenOnlyMoved) {
  OffscreenBitmap panel;
  panel.Resize({0, 0, 4, 4});
  panel.GetCanvas().Clear(kRed);
  // The size is still 4 by 4, so the picture has to survive the change of place.
  panel.Resize({6, 6, 10, 10});
  Bitmap screen({10, 10});
  Canvas canvas(screen);
  panel.BlitTo(canvas);
  EXPECT_EQ(screen.Cropped({6, 6, 10, 10}), Bitmap({4, 4}, kRed));
  EXPECT_FALSE(Shows(screen, {0, 0, 10, 6}, kRed));
}

TEST(Drawing, TheBusyBannerLeavesTheScreenAsItWas) {
  UiDriver ui;
  const Bitmap before = ui.Screenshot();
  ui.Call([] {
    ShowBusyBanner(L"Loading config...");
    // The second banner replaces the first while it is up. One hiding call must still bring back
    // the original screen, not the first banner.
    ShowBusyBanner(L"Saving track...");
  });
  const Bitmap during = ui.Screenshot();
  EXPECT_EQ(during.Cropped({0, 0, 240, 296}), before.Cropped({0, 0, 240, 296}));
  EXPECT_TRUE(Shows(during, {2, 298, 238, 318}, kBlack));
  ui.Call([] { ShowBusyBanner(); });
  EXPECT_EQ(ui.Screenshot(), before);
}

TEST(Adaptation, LengthsScaleWithTheShorterSideAndRoundUp) {
  UiDriver ui(ScreenOptions{.size = {481, 640}});
  MainWindow = ui.Main();
  // 24 * 481 / 240 is 48.1, which is rounded up.
  EXPECT_EQ(ScaleToScreen(24), 49);
  EXPECT_EQ(ScaleToScreen(0), 0);
}

TEST(Allocation, AFailureIsReportedByItsCode) {
  const BoxRecorder boxes;
  EXPECT_TRUE(TryAllocate(1106, [] {}));
  EXPECT_FALSE(TryAllocate(703, [] { throw std::bad_alloc(); }));
  // The code is padded to four digits, and the allocation that succeeded shows no box.
  EXPECT_THAT(boxes.Texts(), ::testing::ElementsAre(L".Memory Error #0703#"));
}

}  // namespace
}  // namespace wexa
