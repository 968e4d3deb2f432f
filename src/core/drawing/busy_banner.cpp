#include "core/drawing/busy_banner.h"

#include <algorithm>
#include <utility>

#include "core/drawing/pens_and_fonts.h"
#include "core/globals/screen_factor.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

constexpr int kBannerHeight = 24;
constexpr int kCharactersAcross = 33;

}  // namespace

void ShowBusyBanner(std::wstring_view text) {
  if (text.empty()) return HideScreenOverlay();
  const PixelSize screen = ScreenSize();
  const int height = kBannerHeight * ScreenFactor;
  Bitmap banner({screen.width, height});
  if (banner.IsEmpty()) return;

  Canvas canvas(banner);
  const PixelSize layout = LayoutSize();
  canvas.SetFont(GetCachedFont(std::min(layout.width, layout.height) / kCharactersAcross,
                               height - 2, kFontSemibold));
  canvas.Rectangle(banner.Bounds());
  canvas.DrawText(text, banner.Bounds(), TextAlign::kCentre);
  ShowScreenOverlay(std::move(banner), {0, screen.height - height});
}

}  // namespace wexa
