#include "platform/ui/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace wexa {
namespace {

constexpr int kDesignLongSide = 320;
constexpr double kMillimetresPerInch = 25.4;
// Beyond these, the host's figures are made up.
constexpr double kLeastPlausibleDensity = 40;
constexpr double kMostPlausibleDensity = 1200;
// Monitors have fewer; phones, tablets and handhelds have more.
constexpr double kDenseScreen = 140;
// A screen whose shorter side has no more is a handheld's, and filled wherever it is shown.
constexpr int kLargestHandheldSide = 600;
constexpr double kMonitorScale = 2;  // a handheld of 480 x 640

}  // namespace

double ScaleByPixels(PixelSize screen) {
  return static_cast<double>(std::min(screen.width, screen.height)) / kDesignShortSide;
}

double PixelsPerInch(PixelSize pixels, double width_mm, double height_mm) {
  if (!(width_mm > 0 && height_mm > 0)) return 0;
  const double density = std::hypot(pixels.width, pixels.height) /
                         (std::hypot(width_mm, height_mm) / kMillimetresPerInch);
  return density >= kLeastPlausibleDensity && density <= kMostPlausibleDensity ? density : 0;
}

double ChooseLayoutScale(PixelSize screen, double pixels_per_inch, double setting) {
  const double by_pixels = ScaleByPixels(screen);
  if (setting > 0) return std::min(setting, by_pixels);
  const bool monitor = pixels_per_inch > 0 && pixels_per_inch < kDenseScreen;
  const bool handheld = std::min(screen.width, screen.height) <= kLargestHandheldSide;
  return monitor && !handheld ? kMonitorScale : by_pixels;
}

PixelSize LayoutSizeFor(PixelSize screen, double scale) {
  const int short_side = static_cast<int>(std::lround(kDesignShortSide * scale));
  const int long_side = static_cast<int>(std::lround(kDesignLongSide * scale));
  if (short_side >= std::min(screen.width, screen.height)) return screen;
  const bool lying = screen.width > screen.height;
  return {std::min(lying ? long_side : short_side, screen.width),
          std::min(lying ? short_side : long_side, screen.height)};
}

}  // namespace wexa
