#pragma once

#include "platform/gfx/geometry.h"

namespace wexa {

// The layout is designed for a screen whose shorter side has this many pixels. Its scale is the
// number of pixels that one of the design's takes.
inline constexpr int kDesignShortSide = 240;

// The scale that fills a screen of that size.
double ScaleByPixels(PixelSize screen);

// 0 when the physical size is unknown or cannot be right.
double PixelsPerInch(PixelSize pixels, double width_mm, double height_mm);

// `setting` 0 and `pixels_per_inch` 0 leave the scale by pixels. A screen larger than a handheld's
// that is about as dense as a monitor gets the scale of a handheld of 480 x 640. A setting holds
// over both, but a layout never outgrows its screen.
double ChooseLayoutScale(PixelSize screen, double pixels_per_inch, double setting);

// The screen that a layout of that scale is made for: the whole screen, unless the screen is
// larger than the layout needs; then as much of it as a handheld of that scale has, turned as
// the screen is.
PixelSize LayoutSizeFor(PixelSize screen, double scale);

}  // namespace wexa
