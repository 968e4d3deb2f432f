#include "app/main_window/screen_metrics.h"

#include <algorithm>

#include "core/device/adaptation.h"
#include "core/drawing/pens_and_fonts.h"
#include "core/globals/state_flags.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

// Smaller letters cannot be read. Only screens narrower than 240 pixels would ask for them.
constexpr PixelSize kLeastFontCell{4, 11};

}  // namespace

void MeasureScreen() {
  const auto [width, height] = LayoutSize();
  TaskBarHeight = TitleBarHeight();
  MenuBarHeight = IsSmartphone() ? SoftKeyBarHeight() : 0;
  StateFlags.Set(WideScreen, width * 9 / 15 >= height);

  // A very long screen counts as one of 320 by 214, so that letters keep their shape.
  const int short_side = std::min(width, height) - TaskBarHeight - MenuBarHeight;
  const int long_side = std::min(std::max(width, height), short_side * 320 / 214);
  FontCellWidth = std::max(long_side / 53, kLeastFontCell.width);
  FontCellHeight = std::max(short_side / 15, kLeastFontCell.height);
  NormalFont = GetCachedFont(FontCellWidth, FontCellHeight);
  ButtonFont = GetCachedFont(FontCellWidth, FontCellHeight, kFontSemibold);
  SmallFont = GetCachedFont(long_side / 40, short_side / 10);
}

}  // namespace wexa
