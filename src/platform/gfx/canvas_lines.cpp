#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/canvas.h"
#include "platform/gfx/clipping.h"

namespace wexa {
namespace {

constexpr int kWidestPen = 64;
constexpr int kDashLength = 6;  // in pen widths
constexpr int kDashPeriod = 10;

// Sets the pixels of a chain of segments. A track has tens of thousands, most a pixel or two long,
// so each costs no more than its pixels: a wide one is a row of cross strokes with round ends.
class LineDrawer {
 public:
  LineDrawer(Bitmap& target, const Pen& pen)
      : target_(target),
        bounds_(target.Bounds()),
        width_(std::clamp(pen.width, 1, kWidestPen)),
        reach_(bounds_.Grown(width_)),
        pixel_(ToPixel(pen.colour)),
        dashed_(pen.style == PenStyle::kDashed) {
    const double radius = width_ / 2.0;
    for (int row = 0; row < width_; ++row) {
      const double height = row + 0.5 - radius;
      cap_insets_[row] =
          static_cast<int>(radius - std::sqrt(radius * radius - height * height) + 0.62);
    }
  }

  // The round end of a wide line.
  void Cap(PixelPoint centre) {
    if (width_ == 1 || dashed_ || !reach_.Contains(centre)) return;
    const PixelPoint corner = centre - PixelPoint{width_ / 2, width_ / 2};
    for (int row = 0; row < width_; ++row) {
      Across({corner.x + cap_insets_[row], corner.y + row}, width_ - 2 * cap_insets_[row]);
    }
  }

  void Segment(PixelPoint from, PixelPoint to) {
    if (reach_.Contains(from) && reach_.Contains(to)) return Walk(from, to);

    const ExactPoint start{1.0 * from.x, 1.0 * from.y};
    const ExactPoint end{1.0 * to.x, 1.0 * to.y};
    const double steps = std::max(std::abs(end.x - start.x), std::abs(end.y - start.y));
    const std::int64_t before = travelled_;
    if (const auto part = ClipSegment(start, end, reach_)) {
      const auto at = [&](double share) {
        return PixelPoint{static_cast<int>(std::lround(std::lerp(start.x, end.x, share))),
                          static_cast<int>(std::lround(std::lerp(start.y, end.y, share)))};
      };
      // The hidden part counts too, or the dashes would crawl while the map pans.
      travelled_ += std::llround(steps * part->first);
      Walk(at(part->first), at(part->second));
    }
    travelled_ = before + std::llround(steps);
  }

 private:
  void Walk(PixelPoint from, PixelPoint to) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const bool steep = dy > dx;
    const int steps = steep ? dy : dx;
    if (steps == 0) return;
    const int rise = steep ? dx : dy;
    const PixelPoint step_x{to.x > from.x ? 1 : -1, 0};
    const PixelPoint step_y{0, to.y > from.y ? 1 : -1};
    const int stroke = StrokeLength(rise, steps);

    int error = steps / 2;
    for (int step = 0; step < steps; ++step, ++travelled_) {
      if (!dashed_ || travelled_ / width_ % kDashPeriod < kDashLength) {
        steep ? Across({from.x - stroke / 2, from.y}, stroke)
              : Down({from.x, from.y - stroke / 2}, stroke);
      }
      from = from + (steep ? step_y : step_x);
      if ((error -= rise) < 0) {
        error += steps;
        from = from + (steep ? step_x : step_y);
      }
    }
  }

  // How far across the line a step of the walk reaches. A line of one pixel, the most common,
  // reaches no further at any slope.
  int StrokeLength(int rise, int steps) const {
    if (width_ == 1) return 1;
    const float slope = static_cast<float>(rise) / static_cast<float>(steps);
    return static_cast<int>(static_cast<float>(width_) * std::sqrt(1 + slope * slope) + 0.5F);
  }

  void Across(PixelPoint start, int length) {
    if (start.y < 0 || start.y >= bounds_.bottom) return;
    Pixel* row = target_.Row(start.y);
    const int end = std::min(start.x + length, bounds_.right);
    for (int x = std::max(start.x, 0); x < end; ++x) row[x] = pixel_;
  }

  void Down(PixelPoint start, int length) {
    if (start.x < 0 || start.x >= bounds_.right) return;
    const int end = std::min(start.y + length, bounds_.bottom);
    const int begin = std::max(start.y, 0);
    if (begin >= end) return;
    const std::ptrdiff_t stride = bounds_.right;
    Pixel* pixel = target_.Row(begin) + start.x;
    for (int y = begin; y < end; ++y, pixel += stride) *pixel = pixel_;
  }

  Bitmap& target_;
  const PixelRect bounds_;
  const int width_;
  const PixelRect reach_;  // where the pen can still mark the bitmap from
  const Pixel pixel_;
  const bool dashed_;
  std::array<int, kWidestPen> cap_insets_{};
  std::int64_t travelled_ = 0;
};

}  // namespace

void Canvas::Line(PixelPoint from, PixelPoint to) { Polyline(std::array{from, to}); }

void Canvas::Polyline(std::span<const PixelPoint> points) {
  if (points.size() < 2 || pen_.style == PenStyle::kNone) return;
  LineDrawer drawer(*target_, pen_);
  drawer.Cap(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i] == points[i - 1]) continue;
    drawer.Segment(points[i - 1], points[i]);
    drawer.Cap(points[i]);
  }
}

}  // namespace wexa
