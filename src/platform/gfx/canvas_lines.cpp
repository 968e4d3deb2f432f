#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/gfx/canvas.h"
#include "platform/gfx/clipping.h"

namespace wexa {
namespace {

constexpr int kWidestPen = 64;
constexpr int kDashLength = 6;  // in pen widths
constexpr int kDashPeriod = 10;

// Which strokes and round ends a solid line has set so far. A track that goes over the same ground
// again, lap after lap or swinging at anchor, would set the same pixels many times over; in one
// colour the second time changes nothing. A stroke of the walk covers those of the same direction
// and place that are no longer than itself, as both are centred alike.
class StrokeMemo {
 public:
  static constexpr int kLongestStroke = 15;
  static constexpr int kWidestMemoPen = 10;  // whose strokes stay within kLongestStroke
  static constexpr std::size_t kLeastVertices = 64;

  // Forgets what an earlier line set. False when there is no room to remember.
  bool Begin(const PixelRect& bounds) {
    const PixelRect reach = bounds.Grown(kWidestMemoPen);
    const std::size_t cells = static_cast<std::size_t>(reach.Width()) * reach.Height();
    if (cells != cell_count_ || ++generation_ == kGenerations) {
      cells_.reset(new (std::nothrow) std::uint32_t[cells]());
      cell_count_ = cells_ ? cells : 0;
      generation_ = 1;
    }
    reach_ = reach;
    return cells_ != nullptr;
  }

  // True when the stroke has been set already; otherwise remembers it.
  bool Covers(PixelPoint at, bool across, int length) {
    std::uint32_t* cell = Cell(at);
    if (!cell) return false;
    const int shift = across ? kAcrossShift : kDownShift;
    if (static_cast<int>(*cell >> shift & kLengthMask) >= length) return true;
    *cell = (*cell & ~(kLengthMask << shift)) | static_cast<std::uint32_t>(length) << shift;
    return false;
  }

  bool CoversCap(PixelPoint centre) {
    std::uint32_t* cell = Cell(centre);
    if (!cell) return false;
    if (*cell & kCapBit) return true;
    *cell |= kCapBit;
    return false;
  }

 private:
  static constexpr int kAcrossShift = 0;
  static constexpr int kDownShift = 4;
  static constexpr std::uint32_t kLengthMask = 0xF;
  static constexpr std::uint32_t kCapBit = 1U << 8;
  static constexpr int kGenerationShift = 9;
  static constexpr std::uint32_t kGenerations = 1U << (32 - kGenerationShift);

  // The cell of `at` in this line, or none outside the reach.
  std::uint32_t* Cell(PixelPoint at) {
    if (!reach_.Contains(at)) return nullptr;
    std::uint32_t& cell =
        cells_[static_cast<std::size_t>(at.y - reach_.top) * reach_.Width() + (at.x - reach_.left)];
    if (cell >> kGenerationShift != generation_) cell = generation_ << kGenerationShift;
    return &cell;
  }

  std::unique_ptr<std::uint32_t[]> cells_;
  std::size_t cell_count_ = 0;
  std::uint32_t generation_ = 0;
  PixelRect reach_;
};

static_assert(StrokeMemo::kWidestMemoPen * 1.415 + 0.5 < StrokeMemo::kLongestStroke + 1);

// Sets the pixels of a chain of segments. A track has tens of thousands, most a pixel or two long,
// so each costs no more than its pixels: a wide one is a row of cross strokes with round ends.
class LineDrawer {
 public:
  LineDrawer(Bitmap& target, const Pen& pen, StrokeMemo* memo, const PixelRect& within)
      : target_(target),
        bounds_(target.Bounds()),
        clip_(bounds_.Intersection(within)),
        width_(std::clamp(pen.width, 1, kWidestPen)),
        reach_(bounds_.Grown(width_)),
        // A stroke or a round end reaches at most a pen's width from its centre.
        touched_(clip_.Grown(width_ + 1)),
        pixel_(ToPixel(pen.colour)),
        dashed_(pen.style == PenStyle::kDashed) {
    // A pixel of a thin line costs less to set again than to look up.
    if (memo && !dashed_ && width_ > 1 && width_ <= StrokeMemo::kWidestMemoPen &&
        memo->Begin(bounds_)) {
      memo_ = memo;
    }
    const double radius = width_ / 2.0;
    for (int row = 0; row < width_; ++row) {
      const double height = row + 0.5 - radius;
      cap_insets_[row] =
          static_cast<int>(radius - std::sqrt(radius * radius - height * height) + 0.62);
    }
  }

  // The round end of a wide line.
  void Cap(PixelPoint centre) {
    if (width_ == 1 || dashed_ || !reach_.Contains(centre) || !touched_.Contains(centre)) return;
    if (memo_ && memo_->CoversCap(centre)) return;
    const PixelPoint corner = centre - PixelPoint{width_ / 2, width_ / 2};
    for (int row = 0; row < width_; ++row) {
      Across({corner.x + cap_insets_[row], corner.y + row}, width_ - 2 * cap_insets_[row]);
    }
  }

  void Segment(PixelPoint from, PixelPoint to) {
    // One that sets nothing within the clip is passed over, but its length still counts.
    if (!MayTouch(from, to)) {
      travelled_ += std::max(std::llabs(std::int64_t{to.x} - from.x),
                             std::llabs(std::int64_t{to.y} - from.y));
      return;
    }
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
  bool MayTouch(PixelPoint from, PixelPoint to) const {
    return std::min(from.x, to.x) < touched_.right && std::max(from.x, to.x) >= touched_.left &&
           std::min(from.y, to.y) < touched_.bottom && std::max(from.y, to.y) >= touched_.top;
  }

  // The rest of a segment's walk from one of its steps on.
  struct Course {
    int steps;
    int rise;
    int error;
    int count;      // of the steps left
    int length;     // of a stroke
    int phase = 0;  // of the dashes, which are on for `on` steps of every `period`
    int period = 0;
    int on = 0;
  };

  // Moves on a step, and tells whether the minor axis moved too.
  static bool Step(Course& course) {
    if ((course.error -= course.rise) >= 0) return false;
    course.error += course.steps;
    return true;
  }

  // A segment goes a pixel along its major axis at each step, and now and then one along the
  // other, its minor axis; each step sets a stroke across the major axis, centred on the walk.
  // Only the steps in the clip's span of the major axis can set a pixel, and those whose strokes
  // lie wholly within the clip set them without asking.
  void Walk(PixelPoint from, PixelPoint to) {
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const auto major_of = [steep](PixelPoint point) { return steep ? point.y : point.x; };
    const auto minor_of = [steep](PixelPoint point) { return steep ? point.x : point.y; };
    const int steps = std::abs(major_of(to) - major_of(from));
    if (steps == 0) return;
    const int rise = std::abs(minor_of(to) - minor_of(from));
    const int major_sign = major_of(to) > major_of(from) ? 1 : -1;
    const int minor_sign = minor_of(to) > minor_of(from) ? 1 : -1;
    const int length = StrokeLength(rise, steps);
    const std::int64_t travelled = travelled_;
    travelled_ += steps;

    const int major_low = steep ? clip_.top : clip_.left;
    const int major_high = steep ? clip_.bottom : clip_.right;
    const int major = major_of(from);
    const int first = std::max(major_sign > 0 ? major_low - major : major - major_high + 1, 0);
    const int end = std::min(major_sign > 0 ? major_high - major : major - major_low + 1, steps);
    if (first >= end) return;

    // The error term starts at half a step and loses `rise` at each, the minor axis moving on
    // whenever it falls below zero; so the place of any step is known without walking to it.
    const int error = steps / 2;
    const auto moves_before = [&](int step) {
      const std::int64_t fall = std::int64_t{step} * rise - error;
      return fall > 0 ? static_cast<int>((fall + steps - 1) / steps) : 0;
    };
    const auto walk = [&](int step, int stop, bool clipped) {
      if (step >= stop) return;
      const int moves = moves_before(step);
      Course course{
          .steps = steps,
          .rise = rise,
          .error =
              static_cast<int>(error - std::int64_t{step} * rise + std::int64_t{moves} * steps),
          .count = stop - step,
          .length = length,
      };
      if (dashed_) {
        const std::int64_t period = std::int64_t{kDashPeriod} * width_;
        course.phase = static_cast<int>((travelled + step) % period);
        course.period = static_cast<int>(period);
        course.on = kDashLength * width_;
      }
      const int at_major = major + major_sign * step;
      const int at_minor = minor_of(from) + minor_sign * moves;
      const PixelPoint at = steep ? PixelPoint{at_minor, at_major} : PixelPoint{at_major, at_minor};
      if (clipped) {
        return WalkClipped(course, at, steep, {steep ? 0 : major_sign, steep ? major_sign : 0},
                           {steep ? minor_sign : 0, steep ? 0 : minor_sign});
      }
      WalkInside(course, at, steep, major_sign, minor_sign);
    };

    // The strokes that lie within the clip are those of the steps whose minor coordinate lies
    // between these, and the coordinate only ever moves one way.
    const int lowest = (steep ? clip_.left : clip_.top) + length / 2;
    const int highest = (steep ? clip_.right : clip_.bottom) - length + length / 2;
    const int minor_first = minor_of(from) + minor_sign * moves_before(first);
    const auto inside = [&](int minor) { return minor >= lowest && minor <= highest; };
    // The end of the segment lies at least as far on as its last step in the clip.
    if (inside(minor_first) && inside(minor_of(to))) return walk(first, end, false);
    if (rise == 0 || lowest > highest) return walk(first, end, true);

    // The first step at which the minor axis has moved `moves` times.
    const auto first_with = [&](std::int64_t moves) {
      const std::int64_t step = moves <= 0 ? 0 : ((moves - 1) * steps + error) / rise + 1;
      return static_cast<int>(std::clamp<std::int64_t>(step, first, end));
    };
    const int minor = minor_of(from);
    const std::int64_t fewest = minor_sign > 0 ? lowest - minor : minor - highest;
    const std::int64_t most = minor_sign > 0 ? highest - minor : minor - lowest;
    const int inside_first = first_with(fewest);
    const int inside_end = std::max(first_with(most + 1), inside_first);
    walk(first, inside_first, true);
    walk(inside_first, inside_end, false);
    walk(inside_end, end, true);
  }

  void WalkInside(const Course& course, PixelPoint at, bool steep, int major_sign, int minor_sign) {
    const std::ptrdiff_t stride = bounds_.right;
    const std::ptrdiff_t major_step = steep ? major_sign * stride : major_sign;
    const std::ptrdiff_t minor_step = steep ? minor_sign : minor_sign * stride;
    Pixel* const centre = target_.Row(at.y) + at.x;
    if (memo_) {
      return WalkRemembered(course, at, centre, steep, major_sign, minor_sign, steep ? 1 : stride);
    }
    if (dashed_) return WalkDashed(course, centre, major_step, minor_step, steep ? 1 : stride);
    if (course.length == 1) return WalkThin(course, centre, major_step, minor_step);
    if (steep) return WalkSteep(course, centre, major_step, minor_step);
    WalkShallow(course, centre, major_sign, minor_step);
  }

  void WalkThin(Course course, Pixel* at, std::ptrdiff_t major_step, std::ptrdiff_t minor_step) {
    const Pixel pixel = pixel_;  // which the stores cannot change
    for (; course.count > 0; --course.count) {
      *at = pixel;
      at += major_step;
      if (Step(course)) at += minor_step;
    }
  }

  // Its strokes run along the rows.
  void WalkSteep(Course course, Pixel* at, std::ptrdiff_t major_step, std::ptrdiff_t minor_step) {
    const int before = course.length / 2;
    const Pixel pixel = pixel_;
    for (; course.count > 0; --course.count) {
      std::fill_n(at - before, course.length, pixel);
      at += major_step;
      if (Step(course)) at += minor_step;
    }
  }

  // Its strokes run down the columns, so the steps between two moves of the minor axis make a
  // rectangle, which is set row by row.
  void WalkShallow(Course course, Pixel* at, int major_sign, std::ptrdiff_t minor_step) {
    const std::ptrdiff_t stride = bounds_.right;
    const std::ptrdiff_t above = course.length / 2 * stride;
    const Pixel pixel = pixel_;
    const auto set = [&](Pixel* run_start, int run) {
      Pixel* top_left = (major_sign > 0 ? run_start : run_start - (run - 1)) - above;
      for (int row = 0; row < course.length; ++row, top_left += stride) {
        std::fill_n(top_left, run, pixel);
      }
    };
    Pixel* run_start = at;
    int run = 0;
    for (; course.count > 0; --course.count) {
      ++run;
      at += major_sign;
      if (Step(course)) {
        set(run_start, run);
        at += minor_step;
        run_start = at;
        run = 0;
      }
    }
    if (run > 0) set(run_start, run);
  }

  void WalkDashed(Course course, Pixel* at, std::ptrdiff_t major_step, std::ptrdiff_t minor_step,
                  std::ptrdiff_t across) {
    const std::ptrdiff_t before = course.length / 2 * across;
    const Pixel pixel = pixel_;
    for (; course.count > 0; --course.count) {
      if (course.phase < course.on) {
        Pixel* stroke = at - before;
        for (int k = 0; k < course.length; ++k, stroke += across) *stroke = pixel;
      }
      if (++course.phase == course.period) course.phase = 0;
      at += major_step;
      if (Step(course)) at += minor_step;
    }
  }

  // Each stroke that the memo holds already is left out.
  void WalkRemembered(Course course, PixelPoint at, Pixel* centre, bool steep, int major_sign,
                      int minor_sign, std::ptrdiff_t across) {
    const std::ptrdiff_t stride = bounds_.right;
    const PixelPoint major_move{steep ? 0 : major_sign, steep ? major_sign : 0};
    const PixelPoint minor_move{steep ? minor_sign : 0, steep ? 0 : minor_sign};
    const std::ptrdiff_t major_step = steep ? major_sign * stride : major_sign;
    const std::ptrdiff_t minor_step = steep ? minor_sign : minor_sign * stride;
    const std::ptrdiff_t before = course.length / 2 * across;
    const Pixel pixel = pixel_;
    for (; course.count > 0; --course.count) {
      if (!memo_->Covers(at, steep, course.length)) {
        Pixel* stroke = centre - before;
        for (int k = 0; k < course.length; ++k, stroke += across) *stroke = pixel;
      }
      at = at + major_move;
      centre += major_step;
      if (Step(course)) {
        at = at + minor_move;
        centre += minor_step;
      }
    }
  }

  // Where some strokes reach past the clip.
  void WalkClipped(Course course, PixelPoint at, bool steep, PixelPoint major_step,
                   PixelPoint minor_step) {
    for (; course.count > 0; --course.count) {
      if (memo_) {
        if (!memo_->Covers(at, steep, course.length)) Stroke(at, steep, course.length);
      } else if (!dashed_ || course.phase < course.on) {
        Stroke(at, steep, course.length);
      }
      if (dashed_ && ++course.phase == course.period) course.phase = 0;
      at = at + major_step;
      if (Step(course)) at = at + minor_step;
    }
  }

  // How far across the line a step of the walk reaches. A line of one pixel, the most common,
  // reaches no further at any slope.
  int StrokeLength(int rise, int steps) {
    if (width_ == 1) return 1;
    // Most segments of a track are short: their few slopes are worked out once a line.
    if (steps < kShortSteps) {
      std::uint8_t& known = short_strokes_[steps * kShortSteps + rise];
      if (known == 0) known = static_cast<std::uint8_t>(SlopedStrokeLength(rise, steps));
      return known;
    }
    return SlopedStrokeLength(rise, steps);
  }

  int SlopedStrokeLength(int rise, int steps) const {
    const float slope = static_cast<float>(rise) / static_cast<float>(steps);
    return static_cast<int>(static_cast<float>(width_) * std::sqrt(1 + slope * slope) + 0.5F);
  }

  void Stroke(PixelPoint at, bool across, int length) {
    across ? Across({at.x - length / 2, at.y}, length) : Down({at.x, at.y - length / 2}, length);
  }

  void Across(PixelPoint start, int length) {
    if (start.y < clip_.top || start.y >= clip_.bottom) return;
    Pixel* row = target_.Row(start.y);
    const int end = std::min(start.x + length, clip_.right);
    for (int x = std::max(start.x, clip_.left); x < end; ++x) row[x] = pixel_;
  }

  void Down(PixelPoint start, int length) {
    if (start.x < clip_.left || start.x >= clip_.right) return;
    const int end = std::min(start.y + length, clip_.bottom);
    const int begin = std::max(start.y, clip_.top);
    if (begin >= end) return;
    const std::ptrdiff_t stride = bounds_.right;
    Pixel* pixel = target_.Row(begin) + start.x;
    for (int y = begin; y < end; ++y, pixel += stride) *pixel = pixel_;
  }

  Bitmap& target_;
  const PixelRect bounds_;
  const PixelRect clip_;  // where it may set pixels
  const int width_;
  const PixelRect reach_;    // where the pen can still mark the bitmap from
  const PixelRect touched_;  // where the pen can still mark the clip from
  const Pixel pixel_;
  const bool dashed_;
  std::array<int, kWidestPen> cap_insets_{};
  std::int64_t travelled_ = 0;
  StrokeMemo* memo_ = nullptr;
  static constexpr int kShortSteps = 8;
  std::array<std::uint8_t, kShortSteps * kShortSteps> short_strokes_{};
};

}  // namespace

void Canvas::Line(PixelPoint from, PixelPoint to) { Polyline(std::array{from, to}); }

void Canvas::Polyline(std::span<const PixelPoint> points) { Polyline(points, Bounds()); }

void Canvas::Polyline(std::span<const PixelPoint> points, const PixelRect& within) {
  if (points.size() < 2 || pen_.style == PenStyle::kNone || within.IsEmpty()) return;
  // Each thread that draws long lines keeps its own memo, as large as its pictures.
  thread_local StrokeMemo memo;
  LineDrawer drawer(*target_, pen_, points.size() >= StrokeMemo::kLeastVertices ? &memo : nullptr,
                    within);
  drawer.Cap(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i] == points[i - 1]) continue;
    drawer.Segment(points[i - 1], points[i]);
    drawer.Cap(points[i]);
  }
}

}  // namespace wexa
