#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/gfx/canvas.h"
#include "platform/gfx/clipping.h"
#include "platform/gfx/coverage.h"

namespace wexa {
namespace {

// Shapes are cut this far outside the bitmap, where no pen reaches in from.
constexpr int kClipMargin = 256;
constexpr double kMostEllipseCorners = 16384;
// How far the straight pieces of a drawn curve may stray from it.
constexpr double kCurveTolerance = 0.05;
// A dash and the gap after it, in pen widths.
constexpr double kDash = 4;
constexpr double kDashGap = 2;
constexpr int kJoinCorners = 16;

using Outline = std::vector<ExactPoint>;

// The rectangle within which a shape on `area` lies: a pen runs inside its right and bottom edges.
struct ShapeFrame {
  double left, top, right, bottom;

  // A smoothed outline runs through the middles of its pixels; a hollow one, drawn as pixels, is
  // placed by their corners.
  ShapeFrame(const PixelRect& area, const Pen& pen, bool smoothed) {
    const bool outlined = pen.style != PenStyle::kNone;
    const double shift = outlined && smoothed ? 0.5 : 0;
    const int inset = outlined ? 1 : 0;
    left = area.left + shift;
    top = area.top + shift;
    right = area.right - inset + shift;
    bottom = area.bottom - inset + shift;
  }
};

// Corners enough that the straight pieces between them stay within the tolerance of an arc.
int CornersFor(double radius, double turn) {
  if (radius <= kCurveTolerance) return 1;
  const double step = 2 * std::acos(1 - kCurveTolerance / radius);
  return std::clamp(static_cast<int>(std::ceil(turn / step)), 1, 4096);
}

// An arc of the ellipse around `centre`, from angle `from` to `to` (radians, y downwards).
void AddArc(Outline& outline, ExactPoint centre, double radius_x, double radius_y, double from,
            double to) {
  const int steps = CornersFor(std::max(radius_x, radius_y), std::abs(to - from));
  for (int step = 0; step <= steps; ++step) {
    const double angle = from + (to - from) * step / steps;
    outline.push_back(
        {centre.x + radius_x * std::cos(angle), centre.y + radius_y * std::sin(angle)});
  }
}

Outline RoundedOutline(const ShapeFrame& frame, double radius_x, double radius_y) {
  radius_x = std::clamp(radius_x, 0.0, (frame.right - frame.left) / 2);
  radius_y = std::clamp(radius_y, 0.0, (frame.bottom - frame.top) / 2);
  constexpr double kQuarter = std::numbers::pi / 2;
  Outline outline;
  const double inner_left = frame.left + radius_x;
  const double inner_right = frame.right - radius_x;
  const double inner_top = frame.top + radius_y;
  const double inner_bottom = frame.bottom - radius_y;
  AddArc(outline, {inner_left, inner_top}, radius_x, radius_y, 2 * kQuarter, 3 * kQuarter);
  AddArc(outline, {inner_right, inner_top}, radius_x, radius_y, 3 * kQuarter, 4 * kQuarter);
  AddArc(outline, {inner_right, inner_bottom}, radius_x, radius_y, 0, kQuarter);
  AddArc(outline, {inner_left, inner_bottom}, radius_x, radius_y, kQuarter, 2 * kQuarter);
  return outline;
}

PixelRect BoxAround(const Outline& corners, int reach) {
  double left = corners.front().x;
  double right = left;
  double top = corners.front().y;
  double bottom = top;
  for (const ExactPoint corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  return PixelRect{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                   static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1}
      .Grown(reach);
}

// The pieces of the closed outline that a pen draws: all of it, or its dashes.
std::vector<Outline> PenPieces(const Outline& corners, const Pen& pen) {
  Outline closed = corners;
  closed.push_back(corners.front());
  if (pen.style != PenStyle::kDashed) return {closed};
  const double dash = kDash * pen.width;
  const double period = (kDash + kDashGap) * pen.width;
  std::vector<Outline> pieces;
  double travelled = 0;
  bool drawing = false;
  for (std::size_t i = 1; i < closed.size(); ++i) {
    const ExactPoint from = closed[i - 1];
    const ExactPoint to = closed[i];
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const auto at = [&](double along) {
      const double share = (along - travelled) / length;
      return ExactPoint{std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
    };
    // Each dash or gap that begins or goes on within this edge.
    for (double along = travelled; along < travelled + length;) {
      const double phase = std::fmod(along, period);
      const bool dashing = phase < dash;
      const double part_end = along + (dashing ? dash : period) - phase;
      const double stop = std::min(part_end, travelled + length);
      if (dashing) {
        if (!drawing) pieces.push_back({at(along)});
        pieces.back().push_back(at(stop));
      }
      drawing = dashing && stop < part_end;
      along = stop;
    }
    travelled += length;
  }
  return pieces;
}

// A wide pen: each straight piece as a band of the pen's width, round where pieces meet and
// square at the ends of a dash.
Coverage StrokeWide(const PixelRect& box, const std::vector<Outline>& pieces, const Pen& pen,
                    bool capped) {
  const double half = pen.width / 2.0;
  CoverageMask stroke(box);
  for (const Outline& piece : pieces) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
      ExactPoint from = piece[i - 1];
      ExactPoint to = piece[i];
      const double length = std::hypot(to.x - from.x, to.y - from.y);
      if (length == 0) continue;
      const ExactPoint along{(to.x - from.x) / length * half, (to.y - from.y) / length * half};
      if (capped && i == 1) from = {from.x - along.x, from.y - along.y};
      if (capped && i + 1 == piece.size()) to = {to.x + along.x, to.y + along.y};
      const ExactPoint side{-along.y, along.x};
      // All bands and joins turn the same way, so that where they overlap they add up.
      stroke.AddOutline(std::array<ExactPoint, 4>{{{from.x + side.x, from.y + side.y},
                                                   {to.x + side.x, to.y + side.y},
                                                   {to.x - side.x, to.y - side.y},
                                                   {from.x - side.x, from.y - side.y}}});
      if (i + 1 == piece.size()) continue;
      std::array<ExactPoint, kJoinCorners> join;
      for (int corner = 0; corner < kJoinCorners; ++corner) {
        const double angle = -2 * std::numbers::pi * corner / kJoinCorners;
        join[corner] = {to.x + half * std::cos(angle), to.y + half * std::sin(angle)};
      }
      stroke.AddOutline(join);
    }
  }
  return stroke.Shares(FillRule::kNonZero);
}

// Twice the area that the outline encloses, positive when it turns one way, negative the other.
double SignedArea(std::span<const ExactPoint> corners) {
  double sum = 0;
  ExactPoint from = corners.back();
  for (const ExactPoint to : corners) {
    sum += from.x * to.y - to.x * from.y;
    from = to;
  }
  return sum;
}

// Pieces that turn the same way add up where they meet.
void AddTurning(CoverageMask& mask, std::span<const ExactPoint> piece, double sense) {
  if (SignedArea(piece) * sense >= 0) return mask.AddOutline(piece);
  constexpr std::size_t kFewCorners = 8;
  if (piece.size() <= kFewCorners) {
    std::array<ExactPoint, kFewCorners> reversed;
    std::reverse_copy(piece.begin(), piece.end(), reversed.begin());
    return mask.AddOutline(std::span(reversed).first(piece.size()));
  }
  const Outline reversed(piece.rbegin(), piece.rend());
  mask.AddOutline(reversed);
}

// Whether the turn from one direction to the other, each of unit length, is the way of `sense`:
// the sign of the angle between them, as atan2 gives it, without working out the angle.
bool TurnsWith(ExactPoint from, ExactPoint to, double sense) {
  const double across = from.x * to.y - from.y * to.x;
  const double along = from.x * to.x + from.y * to.y;
  const double sign = across != 0 ? across : along < 0 ? std::copysign(1.0, across) : 0;
  return sign * sense > 0;
}

// A shape outlined in the colour of its fill, covered in one pass so that no pixel is smoothed
// twice: the fill grown by a rim of half the pen's width. A thin pen's rim is half a pixel thick
// along the shorter axis of each edge, as a thin line is; a wide pen's is measured across its
// edge, and round at the outer corners.
Coverage FillWithRim(const PixelRect& box, const Outline& corners, int pen_width) {
  struct Rim {
    ExactPoint outward;  // across the edge, of unit length
    ExactPoint offset;   // of the rim's outer edge from the edge
  };
  const double sense = SignedArea(corners) >= 0 ? 1 : -1;
  const double half = pen_width / 2.0;
  const bool thin = pen_width <= 1;
  const std::size_t count = corners.size();
  std::vector<std::optional<Rim>> rims(count);  // none for an edge of no length
  for (std::size_t i = 0; i < count; ++i) {
    const ExactPoint from = corners[i];
    const ExactPoint to = corners[(i + 1) % count];
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length == 0) continue;
    const ExactPoint outward{(to.y - from.y) / length * sense, -(to.x - from.x) / length * sense};
    ExactPoint offset{outward.x * half, outward.y * half};
    if (thin) {
      offset = std::abs(outward.y) >= std::abs(outward.x)
                   ? ExactPoint{0, std::copysign(half, outward.y)}
                   : ExactPoint{std::copysign(half, outward.x), 0};
    }
    rims[i] = Rim{outward, offset};
  }

  CoverageMask shape(box);
  shape.AddOutline(corners);
  std::optional<Rim> before;
  for (std::size_t i = count; i-- > 0 && !before;) before = rims[i];
  for (std::size_t i = 0; i < count; ++i) {
    if (!rims[i]) continue;
    const Rim& rim = *rims[i];
    const ExactPoint from = corners[i];
    const ExactPoint to = corners[(i + 1) % count];
    const auto out = [](ExactPoint corner, ExactPoint by) {
      return ExactPoint{corner.x + by.x, corner.y + by.y};
    };
    AddTurning(shape, std::array{from, to, out(to, rim.offset), out(from, rim.offset)}, sense);
    // Where the outline turns outwards, the gap between the two rims is filled.
    const ExactPoint a = before->outward;
    const ExactPoint b = rim.outward;
    if (thin && TurnsWith(a, b, sense)) {
      AddTurning(shape, std::array{from, out(from, before->offset), out(from, rim.offset)}, sense);
    } else if (!thin) {
      const double turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
      if (turn * sense > 0) {
        Outline gap{from, out(from, before->offset)};
        const double start = std::atan2(a.y, a.x);
        const int steps = CornersFor(half, std::abs(turn));
        for (int step = 1; step < steps; ++step) {
          const double angle = start + turn * step / steps;
          gap.push_back({from.x + half * std::cos(angle), from.y + half * std::sin(angle)});
        }
        gap.push_back(out(from, rim.offset));
        AddTurning(shape, gap, sense);
      }
    }
    before = rim;
  }
  return shape.Shares(FillRule::kNonZero);
}

// What a shape lays on a bitmap, one layer over the other.
struct Layer {
  Coverage coverage;
  Pixel colour;
};

// The fill and then the outline over it, each smoothed.
std::vector<Layer> Rasterise(const PixelRect& box, const Outline& corners, const Pen& pen,
                             const Brush& brush) {
  std::vector<Layer> layers;
  if (pen.style == PenStyle::kSolid && pen.colour == brush.colour) {
    layers.push_back({FillWithRim(box, corners, pen.width), ToPixel(pen.colour)});
    return layers;
  }
  CoverageMask fill(box);
  fill.AddOutline(corners);
  layers.push_back({fill.Shares(FillRule::kOddEven), ToPixel(brush.colour)});
  if (pen.style == PenStyle::kNone) return layers;

  const std::vector<Outline> pieces = PenPieces(corners, pen);
  if (pen.width > 1) {
    layers.push_back(
        {StrokeWide(box, pieces, pen, pen.style == PenStyle::kDashed), ToPixel(pen.colour)});
    return layers;
  }
  ThinLineMask line(box);
  for (const Outline& piece : pieces) {
    for (std::size_t i = 1; i < piece.size(); ++i) line.AddLine(piece[i - 1], piece[i]);
  }
  layers.push_back({line.Shares(), ToPixel(pen.colour)});
  return layers;
}

// A shape drawn lately, from the corner of its box, with what it laid.
struct DrawnShape {
  Outline corners;
  PixelRect box;
  Pen pen;
  Brush brush;
  std::vector<Layer> layers;

  bool Draws(const Outline& others, const PixelRect& other_box, const Pen& other_pen,
             const Brush& other_brush) const {
    return box == other_box && pen == other_pen && brush == other_brush &&
           std::ranges::equal(corners, others,
                              [](ExactPoint a, ExactPoint b) { return a.x == b.x && a.y == b.y; });
  }
};

// Most frames draw the marks of the frame before, where they were or moved by whole pixels: the
// arrow turns only with the heading, and the cross stays. A mark is rasterised again only when
// its corners, pen, brush or the part of it within the bitmap differ.
constexpr std::size_t kShapesKept = 8;
constexpr std::size_t kMostPixelsKept = 1 << 15;

thread_local std::vector<DrawnShape> drawn_shapes;  // the most recently drawn first

// Whether the shape moved by whole pixels covers just what it covered, to the last bit: so it
// does where every step of its smoothing is exact, with corners on halves of pixels and no rim
// or one that lies half a pixel out. Such a shape is worked out from the corner of its box, and
// any other where it lies.
bool MovesExactly(const Outline& corners, const Pen& pen, const Brush& brush) {
  const bool thin_rim =
      pen.style == PenStyle::kSolid && pen.colour == brush.colour && pen.width <= 1;
  if (pen.style != PenStyle::kNone && !thin_rim) return false;
  const auto on_half = [](double value) { return std::floor(value * 2) == value * 2; };
  return std::ranges::all_of(
      corners, [&](ExactPoint corner) { return on_half(corner.x) && on_half(corner.y); });
}

void Paint(Bitmap& target, PixelPoint origin, const std::vector<Layer>& layers) {
  for (const Layer& layer : layers) layer.coverage.Paint(target, origin, layer.colour);
}

// The corners are in the bitmap's own coordinates, anywhere.
void DrawFilledShape(Bitmap& target, Outline corners, const Pen& pen, const Brush& brush) {
  const PixelRect bounds = target.Bounds();
  corners = ClipPolygon(std::move(corners), bounds.Grown(kClipMargin));
  if (corners.empty()) return;
  const int reach = pen.style != PenStyle::kNone ? pen.width / 2 + 1 : 0;
  const PixelRect whole = BoxAround(corners, reach);
  const PixelPoint origin = MovesExactly(corners, pen, brush) ? whole.TopLeft() : PixelPoint{};
  const PixelRect box = whole.Intersection(bounds).Moved(-origin.x, -origin.y);
  if (box.IsEmpty()) return;
  for (ExactPoint& corner : corners) corner = {corner.x - origin.x, corner.y - origin.y};

  const auto kept = std::ranges::find_if(
      drawn_shapes, [&](const DrawnShape& shape) { return shape.Draws(corners, box, pen, brush); });
  if (kept != drawn_shapes.end()) {
    std::rotate(drawn_shapes.begin(), kept, kept + 1);
    return Paint(target, origin, drawn_shapes.front().layers);
  }
  std::vector<Layer> layers = Rasterise(box, corners, pen, brush);
  Paint(target, origin, layers);
  std::size_t pixels = 0;
  for (const Layer& layer : layers) pixels += layer.coverage.Count();
  if (pixels > kMostPixelsKept) return;
  if (drawn_shapes.size() == kShapesKept) drawn_shapes.pop_back();
  drawn_shapes.insert(drawn_shapes.begin(),
                      DrawnShape{std::move(corners), box, pen, brush, std::move(layers)});
}

bool IsNear(const PixelRect& area, const Canvas& canvas) {
  return area.Intersection(canvas.Bounds().Grown(kClipMargin)) == area;
}

bool IsInvisible(const PixelRect& area, const Canvas& canvas) {
  return canvas.Target().IsEmpty() ||
         area.Intersection(canvas.Bounds().Grown(canvas.CurrentPen().width)).IsEmpty();
}

std::vector<PixelPoint> ToPixels(const Outline& outline) {
  std::vector<PixelPoint> pixels;
  for (const ExactPoint corner : outline) {
    const PixelPoint pixel{static_cast<int>(std::lround(corner.x)),
                           static_cast<int>(std::lround(corner.y))};
    if (pixels.empty() || pixels.back() != pixel) pixels.push_back(pixel);
  }
  return pixels;
}

// Enough corners to stay within a quarter of a pixel of the curve.
std::vector<PixelPoint> EllipseCorners(const PixelRect& area) {
  const double radius_x = (area.right - 1.0 - area.left) / 2;
  const double radius_y = (area.bottom - 1.0 - area.top) / 2;
  const double wanted = std::numbers::pi * std::sqrt(2 * std::max(radius_x, radius_y));
  std::vector<PixelPoint> corners(
      static_cast<std::size_t>(std::clamp(wanted, 8.0, kMostEllipseCorners)));
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const double angle = 2 * std::numbers::pi * i / corners.size();
    corners[i] = {static_cast<int>(std::lround(area.left + radius_x * (1 + std::cos(angle)))),
                  static_cast<int>(std::lround(area.top + radius_y * (1 + std::sin(angle))))};
  }
  return corners;
}

}  // namespace

void Canvas::Rectangle(const PixelRect& area) {
  const PixelRect upright{std::min(area.left, area.right), std::min(area.top, area.bottom),
                          std::max(area.left, area.right), std::max(area.top, area.bottom)};
  if (upright.IsEmpty()) return;
  if (!brush_.hollow) Fill(upright, brush_.colour);
  const int right = upright.right - 1;
  const int bottom = upright.bottom - 1;
  const PixelPoint start = upright.TopLeft();
  if (pen_.style == PenStyle::kSolid) SetPixel(start, pen_.colour);
  Polyline(std::array<PixelPoint, 5>{
      {start, {right, start.y}, {right, bottom}, {start.x, bottom}, start}});
}

void Canvas::RoundedRectangle(const PixelRect& area, PixelSize corner_ellipse) {
  if (IsInvisible(area, *this)) return;
  const PixelRect near = area.Intersection(Bounds().Grown(kClipMargin));
  Outline outline = RoundedOutline(ShapeFrame(near, pen_, !brush_.hollow),
                                   corner_ellipse.width / 2.0, corner_ellipse.height / 2.0);
  if (brush_.hollow) return Polygon(ToPixels(outline));
  DrawFilledShape(*target_, std::move(outline), pen_, brush_);
}

void Canvas::Ellipse(const PixelRect& area) {
  if (IsInvisible(area, *this)) return;
  // A hollow one is a line like any other, with the same dashes near and far.
  if (brush_.hollow || !IsNear(area, *this)) return Polygon(EllipseCorners(area));
  const ShapeFrame frame(area, pen_, true);
  const double radius_x = (frame.right - frame.left) / 2;
  const double radius_y = (frame.bottom - frame.top) / 2;
  Outline outline;
  AddArc(outline, {frame.left + radius_x, frame.top + radius_y}, radius_x, radius_y, 0,
         2 * std::numbers::pi);
  outline.pop_back();
  DrawFilledShape(*target_, std::move(outline), pen_, brush_);
}

void Canvas::Polygon(std::span<const PixelPoint> points) {
  if (points.size() < 2 || target_->IsEmpty()) return;
  if (brush_.hollow) {
    Polyline(points);
    Line(points.back(), points.front());
    return;
  }
  const double shift = pen_.style == PenStyle::kNone ? 0 : 0.5;
  Outline corners;
  corners.reserve(points.size());
  for (const PixelPoint point : points) corners.push_back({point.x + shift, point.y + shift});
  DrawFilledShape(*target_, std::move(corners), pen_, brush_);
}

}  // namespace wexa
