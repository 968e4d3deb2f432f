#include "platform/gfx/blend.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/clipping.h"
#include "platform/gfx/glyph_cache.h"

namespace wexa {
namespace {

void DrawGlyph(Bitmap& target, const Glyph& glyph, PixelPoint cell, const PixelRect& clip,
               Pixel ink) {
  const PixelPoint corner = cell + glyph.offset;
  const PixelRect placed = PixelRect::At(corner, glyph.size).Intersection(clip);
  if (placed.IsEmpty()) return;
  for (int y = placed.top; y < placed.bottom; ++y) {
    const std::uint8_t* coverage =
        glyph.coverage.data() + std::ptrdiff_t{y - corner.y} * glyph.size.width;
    Pixel* row = target.Row(y);
    for (int x = placed.left; x < placed.right; ++x) {
      if (const std::uint8_t opacity = coverage[x - corner.x]) row[x] = Blend(row[x], ink, opacity);
    }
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
    top_left.x += glyph.advance;
  }
}

}  // namespace wexa
