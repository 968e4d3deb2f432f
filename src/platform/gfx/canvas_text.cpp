/*
 * Draws text by mixing its colour into 16-bit pixels, weighted by the coverage held with each
 * glyph. Both forms of DrawText settle a top left corner and a clip within the bitmap, then hand
 * over to DrawClippedText, which fills the background and steps through the characters. DrawGlyph
 * cuts each row of a glyph to that clip, and InkRun mixes what is left.
 */
#include <algorithm>

#include "platform/gfx/blend.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/clipping.h"
#include "platform/gfx/glyph_cache.h"

namespace wexa {
namespace {

static_assert(kLanes <= kGlyphPadding);

// Eight pixels at a time, each channel mixed as Blend mixes it.
Lanes Mixed(Lanes under, Lanes weight, Pixel ink) {
  const std::uint16_t red = ink >> 11;
  const std::uint16_t green = ink >> 5 & 0x3F;
  const std::uint16_t blue = ink & 0x1F;
  // The two weights add up to 32, so the largest sum, 63 * 32 = 2016 in green, fits a 16-bit lane.
  const Lanes rest = 32 - weight;
  const Lanes mixed_red = (red * weight + (under >> 11) * rest) >> 5;
  const Lanes mixed_green = (green * weight + (under >> 5 & 0x3F) * rest) >> 5;
  const Lanes mixed_blue = (blue * weight + (under & 0x1F) * rest) >> 5;
  return mixed_red << 11 | mixed_green << 5 | mixed_blue;
}

// Inks `count` pixels by their coverage, eight at a time where the row has room.
void InkRun(Pixel* pixels, const std::uint8_t* coverage, int count, int room, Pixel ink) {
  int x = MixInLanes(pixels, coverage, count, room, [&](Lanes under, Lanes opacity) {
    // Coverage of 0 to 255 becomes a weight of 0 to 32: 255 gives 259 >> 3 = 32, all ink, and 3
    // gives 0.
    return Mixed(under, (opacity + 4) >> 3, ink);
  });
  for (; x < count; ++x) pixels[x] = Blend(pixels[x], ink, coverage[x]);
}

void DrawGlyph(Bitmap& target, const Glyph& glyph, PixelPoint cell, const PixelRect& clip,
               Pixel ink) {
  const PixelPoint corner = cell + glyph.offset;
  const PixelRect placed = PixelRect::At(corner, glyph.size).Intersection(clip);
  if (placed.IsEmpty()) return;
  for (int y = placed.top; y < placed.bottom; ++y) {
    // Rows and runs count from the glyph's own corner, not the clipped one, so a glyph cut at its
    // top or left still meets the right coverage.
    const Glyph::Run run = glyph.rows[y - corner.y];
    const int first = std::max(corner.x + run.first, placed.left);
    const int end = std::min(corner.x + run.end, placed.right);
    if (first >= end) continue;
    const std::uint8_t* coverage =
        glyph.coverage.data() + std::ptrdiff_t{y - corner.y} * glyph.size.width;
    InkRun(target.Row(y) + first, coverage + (first - corner.x), end - first,
           target.Width() - first, ink);
  }
}

}  // namespace

PixelSize MeasureText(const Font& font, std::wstring_view text) {
  return {FontGlyphs(font).Width(text), font.height};
}

void Canvas::DrawText(std::wstring_view text, PixelPoint top_left) {
  DrawClippedText(text, top_left, Bounds());
}

void Canvas::DrawText(std::wstring_view text, const PixelRect& box, TextAlign align) {
  const PixelRect clip = box.Intersection(Bounds());
  if (clip.IsEmpty()) return;
  const PixelSize size = MeasureText(text);
  // Negative when the text is larger than the box: 120 pixels centred in 100 start 10 to the left
  // of it, and the clip cuts both ends.
  const std::int64_t spare_width = std::int64_t{box.right} - box.left - size.width;
  const std::int64_t spare_height = std::int64_t{box.bottom} - box.top - size.height;
  const std::int64_t indent = align == TextAlign::kLeft    ? 0
                              : align == TextAlign::kRight ? spare_width
                                                           : spare_width / 2;
  DrawClippedText(
      text, {static_cast<int>(box.left + indent), static_cast<int>(box.top + spare_height / 2)},
      clip);
}

void Canvas::DrawClippedText(std::wstring_view text, PixelPoint top_left, const PixelRect& clip) {
  FontGlyphs glyphs(font_);
  const PixelRect cells = ClipPlacement(top_left, {glyphs.Width(text), font_.height}, clip);
  if (cells.IsEmpty()) return;
  if (text_background_) Fill(cells, *text_background_);
  for (const wchar_t character : text) {
    const Glyph& glyph = glyphs[character];
    DrawGlyph(*target_, glyph, top_left, clip, ToPixel(text_colour_));
    // The corner is this call's own copy and moves along as the pen.
    top_left.x += glyph.advance;
  }
}

}  // namespace wexa
