#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/gfx/pen.h"

namespace wexa {

class ImageList;
struct Picture;

enum class TextAlign { kLeft, kCentre, kRight };

// Draws into a bitmap, on any thread and without a window. Any coordinate is safe: what falls
// outside is clipped. A canvas is cheap to make, and a copy draws into the same bitmap with a pen,
// brush and font of its own.
class Canvas {
 public:
  // Starts with a thin black pen, a white brush and black text on no background. The bitmap must
  // outlive the canvas; it may be given another size meanwhile.
  explicit Canvas(Bitmap& target) : target_(&target) {}

  Bitmap& Target() const { return *target_; }
  PixelSize Size() const { return target_->Size(); }
  PixelRect Bounds() const { return target_->Bounds(); }

  void SetPen(const Pen& pen) { pen_ = pen; }
  void SetBrush(const Brush& brush) { brush_ = brush; }
  void SetFont(const Font& font) { font_ = font; }
  void SetTextColour(Colour colour) { text_colour_ = colour; }
  // What fills the character cells behind a text; nothing leaves the picture showing through.
  void SetTextBackground(std::optional<Colour> colour) { text_background_ = colour; }
  const Pen& CurrentPen() const { return pen_; }
  const Brush& CurrentBrush() const { return brush_; }

  // These ignore pen and brush.
  void Clear(Colour colour) { Fill(Bounds(), colour); }
  void Fill(const PixelRect& area, Colour colour);
  void SetPixel(PixelPoint point, Colour colour);

  // With the pen. A thin line leaves out its last pixel; the gaps of a dashed one are untouched.
  void Line(PixelPoint from, PixelPoint to);
  void Polyline(std::span<const PixelPoint> points);
  // Sets only the pixels within `within` of those that Polyline(points) sets, in the same colours.
  void Polyline(std::span<const PixelPoint> points, const PixelRect& within);

  // Filled with the brush and outlined with the pen. The edges of filled slanting and round shapes
  // are smoothed; all else is drawn in exactly the pen's and the brush's colours.
  void Rectangle(const PixelRect& area);
  void RoundedRectangle(const PixelRect& area, PixelSize corner_ellipse);
  void Ellipse(const PixelRect& area);
  void Polygon(std::span<const PixelPoint> points);

  // Text is one line, in the font and the text colour.
  PixelSize MeasureText(std::wstring_view text) const { return wexa::MeasureText(font_, text); }
  void DrawText(std::wstring_view text, PixelPoint top_left);
  // Centred vertically in `box`, and clipped to it.
  void DrawText(std::wstring_view text, const PixelRect& box, TextAlign align);

  void Blit(const Bitmap& source, PixelPoint top_left);
  void Blit(const Bitmap& source, const PixelRect& source_area, PixelPoint top_left);
  void DrawPicture(const Picture& picture, PixelPoint top_left);
  // An index outside the list draws nothing.
  void DrawImage(const ImageList& images, int index, PixelPoint top_left);

 private:
  void DrawClippedText(std::wstring_view text, PixelPoint top_left, const PixelRect& clip);

  Bitmap* target_;
  Pen pen_;
  Brush brush_;
  Font font_;
  Colour text_colour_ = kBlack;
  std::optional<Colour> text_background_;
};

}  // namespace wexa
