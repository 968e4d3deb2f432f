#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/gfx/canvas.h"
#include "platform/gfx/clipping.h"
#include "platform/gfx/qt_image.h"

namespace wexa {
namespace {

// Shapes are cut this far outside the bitmap, where no pen reaches in from.
constexpr int kClipMargin = 256;
constexpr double kMostEllipseCorners = 16384;

// A painter over the canvas's bitmap that holds its pen and brush.
class ShapePainter {
 public:
  explicit ShapePainter(const Canvas& canvas)
      : image_(AsImage(canvas.Target())),
        painter_(&image_),
        outlined_(canvas.CurrentPen().style != PenStyle::kNone) {
    const Pen& pen = canvas.CurrentPen();
    const Brush& brush = canvas.CurrentBrush();
    const Qt::PenStyle style = pen.style == PenStyle::kDashed ? Qt::DashLine : Qt::SolidLine;
    painter_.setPen(QPen(ToQt(pen.colour), std::max(pen.width, 1), outlined_ ? style : Qt::NoPen,
                         Qt::SquareCap, Qt::RoundJoin));
    if (brush.hollow) return;
    painter_.setBrush(ToQt(brush.colour));
    painter_.setRenderHint(QPainter::Antialiasing);
    // An outline runs through the middles of its pixels.
    if (outlined_) painter_.translate(0.5, 0.5);
  }

  QPainter* operator->() { return &painter_; }

  QRectF Outline(const PixelRect& area) const {
    const int inset = outlined_ ? 1 : 0;
    return QRect(area.left, area.top, area.Width() - inset, area.Height() - inset);
  }

 private:
  QImage image_;
  QPainter painter_;
  bool outlined_;
};

bool IsNear(const PixelRect& area, const Canvas& canvas) {
  return area.Intersection(canvas.Bounds().Grown(kClipMargin)) == area;
}

bool IsInvisible(const PixelRect& area, const Canvas& canvas) {
  return canvas.Target().IsEmpty() ||
         area.Intersection(canvas.Bounds().Grown(canvas.CurrentPen().width)).IsEmpty();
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
  ShapePainter painter(*this);
  painter->drawRoundedRect(painter.Outline(area.Intersection(Bounds().Grown(kClipMargin))),
                           corner_ellipse.width / 2.0, corner_ellipse.height / 2.0);
}

void Canvas::Ellipse(const PixelRect& area) {
  if (IsInvisible(area, *this)) return;
  if (!IsNear(area, *this)) return Polygon(EllipseCorners(area));
  ShapePainter painter(*this);
  painter->drawEllipse(painter.Outline(area));
}

void Canvas::Polygon(std::span<const PixelPoint> points) {
  if (points.size() < 2 || target_->IsEmpty()) return;
  if (brush_.hollow) {
    Polyline(points);
    Line(points.back(), points.front());
    return;
  }
  std::vector<ExactPoint> corners;
  corners.reserve(points.size());
  for (const PixelPoint point : points) corners.push_back({1.0 * point.x, 1.0 * point.y});
  QPolygonF outline;
  for (const ExactPoint corner : ClipPolygon(std::move(corners), Bounds().Grown(kClipMargin))) {
    outline.append({corner.x, corner.y});
  }
  if (!outline.isEmpty()) ShapePainter(*this)->drawPolygon(outline);
}

}  // namespace wexa
