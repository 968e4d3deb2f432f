#include "mapview/paint/track_picture.h"

#include <algorithm>
#include <limits>

#include "core/allocation.h"

namespace wexa {
namespace {

constexpr int kTrackMemoryError = 618;
constexpr int kWidestPen = 64;
// How far a line that lost or gained a few points is searched for where it goes on as before.
constexpr int kLookAhead = 8;
// Beyond so many places of change, or half the picture, all is drawn anew at once.
constexpr std::size_t kMostChanges = 64;
// The points of a line whose box is looked at as one while a part of the picture is drawn anew.
constexpr std::size_t kStretch = 32;

bool IsDrawn(const Pen& pen) { return pen.style != PenStyle::kNone; }

// How far from its points a line and its halo can set pixels: a stroke and a round end reach at
// most a pen's width from their centre.
int ReachOf(const Pen& halo, const Pen& pen) {
  const int widest = std::max(IsDrawn(halo) ? halo.width : 1, IsDrawn(pen) ? pen.width : 1);
  return std::clamp(widest, 1, kWidestPen) + 2;
}

// The box of the points from `first` to `last`, grown by `reach` and kept within `bounds`.
PixelRect BoxOf(std::span<const PixelPoint> points, std::ptrdiff_t first, std::ptrdiff_t last,
                int reach, const PixelRect& bounds) {
  first = std::max<std::ptrdiff_t>(first, 0);
  last = std::min<std::ptrdiff_t>(last, std::ssize(points) - 1);
  if (first > last) return {};
  std::int64_t left = std::numeric_limits<std::int64_t>::max(), top = left;
  std::int64_t right = std::numeric_limits<std::int64_t>::min(), bottom = right;
  for (std::ptrdiff_t i = first; i <= last; ++i) {
    left = std::min<std::int64_t>(left, points[i].x);
    right = std::max<std::int64_t>(right, points[i].x);
    top = std::min<std::int64_t>(top, points[i].y);
    bottom = std::max<std::int64_t>(bottom, points[i].y);
  }
  const auto within = [](std::int64_t value, int low, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
  };
  return {within(left - reach, bounds.left, bounds.right),
          within(top - reach, bounds.top, bounds.bottom),
          within(right + 1 + reach, bounds.left, bounds.right),
          within(bottom + 1 + reach, bounds.top, bounds.bottom)};
}

constexpr bool Overlap(const PixelRect& a, const PixelRect& b) {
  return !a.Intersection(b).IsEmpty();
}

constexpr PixelRect United(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Adds where the line `was` and the line `is`, drawn with the same solid pens, may set different
// pixels. A segment or a round end that both have, between the same points, sets the same pixels,
// so only the points that one has and the other has not, and their neighbours, count. False when
// the two part for longer than the look-ahead before their ends.
bool AddChanges(std::span<const PixelPoint> was, std::span<const PixelPoint> is, int reach,
                const PixelRect& bounds, std::vector<PixelRect>& changes) {
  // Changes a few points apart, as where a graph's columns move here and there, reach over one
  // another: they are drawn anew as one.
  const auto mark = [&](std::span<const PixelPoint> points, std::ptrdiff_t first,
                        std::ptrdiff_t last) {
    const PixelRect box = BoxOf(points, first - 1, last, reach, bounds);
    if (box.IsEmpty()) return;
    if (!changes.empty() && Overlap(changes.back(), box)) {
      changes.back() = United(changes.back(), box);
    } else {
      changes.push_back(box);
    }
  };
  const std::ptrdiff_t was_count = std::ssize(was);
  const std::ptrdiff_t is_count = std::ssize(is);
  std::ptrdiff_t i = 0;
  std::ptrdiff_t j = 0;
  while (i < was_count && j < is_count) {
    if (was[i] == is[j]) {
      ++i;
      ++j;
      continue;
    }
    bool rejoined = false;
    for (int ahead = 1; ahead <= kLookAhead && !rejoined; ++ahead) {
      const bool was_goes_on = i + ahead < was_count;
      const bool is_goes_on = j + ahead < is_count;
      int dropped = 0;
      int added = 0;
      if (was_goes_on && was[i + ahead] == is[j]) {
        dropped = ahead;
      } else if (is_goes_on && was[i] == is[j + ahead]) {
        added = ahead;
      } else if (was_goes_on && is_goes_on && was[i + ahead] == is[j + ahead]) {
        dropped = added = ahead;
      } else {
        continue;
      }
      mark(was, i, i + dropped);
      mark(is, j, j + added);
      i += dropped;
      j += added;
      rejoined = true;
    }
    if (!rejoined) {
      // Near their ends, as when a track's last point moves, the two differ to the end.
      if (was_count - i > kLookAhead || is_count - j > kLookAhead) return false;
      break;
    }
  }
  if (i < was_count) mark(was, i, was_count - 1);
  if (j < is_count) mark(is, j, is_count - 1);
  return true;
}

// Whether a line set any of the pixels. The count is a local of its own, so that the loops can be
// done in vectors.
bool AnySet(const Pixel* colour, Pixel blank, int count) {
  Pixel differs = 0;
  for (int x = 0; x < count; ++x) differs |= colour[x] ^ blank;
  return differs != 0;
}

// Each pixel of `to` that a line set takes its colour.
void LayDownRow(const Pixel* colour, Pixel blank, Pixel* to, int count) {
  for (int x = 0; x < count; ++x) to[x] = colour[x] == blank ? to[x] : colour[x];
}

// A value that none of the lines' pens sets.
Pixel Unused(std::vector<Pixel> inks) {
  std::ranges::sort(inks);
  Pixel blank = 0;
  for (const Pixel ink : inks) {
    if (ink == blank) ++blank;
  }
  return blank;
}

// Boxes that overlap become one, so that no pixel is drawn anew twice.
std::vector<PixelRect> Merged(const std::vector<PixelRect>& boxes) {
  std::vector<PixelRect> merged;
  for (PixelRect box : boxes) {
    for (auto other = merged.begin(); other != merged.end();) {
      if (!Overlap(*other, box)) {
        ++other;
        continue;
      }
      box = United(*other, box);
      merged.erase(other);
      other = merged.begin();
    }
    merged.push_back(box);
  }
  return merged;
}

}  // namespace

void TrackPicture::BeginFrame() {
  next_.lines.clear();
  next_.points.clear();
  next_.whole = true;
}

void TrackPicture::AddLine(const Pen& halo, const Pen& pen, std::span<const PixelPoint> points) {
  const std::size_t first = next_.points.size();
  const bool added = TryAllocate(kTrackMemoryError, [&] {
    next_.points.insert(next_.points.end(), points.begin(), points.end());
    next_.lines.push_back({halo, pen, first, points.size()});
  });
  if (added) return;
  next_.points.resize(first);
  next_.whole = false;
}

// A frame all new, as in a pan, is drawn straight. What it set is drawn into the kept picture only
// when a later frame goes on from it.
void TrackPicture::Draw(Canvas& canvas) {
  Bitmap& target = canvas.Target();
  redrawn_area_ = 0;
  std::optional<std::vector<PixelRect>> changes;
  if (known_ && target.Size() == kept_size_) changes = Changes();
  if (!changes || (!valid_ && !DrawKeptWhole())) {
    DrawDirectly(canvas);
    std::swap(kept_, next_);
    known_ = true;
    kept_size_ = target.Size();
    valid_ = false;
    return;
  }
  stretches_boxed_ = !changes->empty() && TryAllocate(kTrackMemoryError, [&] { BoxStretches(); });
  for (const PixelRect& area : *changes) Redraw(area);
  std::swap(kept_, next_);
  LayDown(target);
}

// Redraw draws the lines of the new frame: the kept ones stand in for them meanwhile.
bool TrackPicture::DrawKeptWhole() {
  std::swap(kept_, next_);
  const bool made = Resize(kept_size_);
  if (made) {
    std::vector<Pixel> inks;
    for (const Line& line : next_.lines) {
      inks.push_back(ToPixel(line.halo.colour));
      inks.push_back(ToPixel(line.pen.colour));
    }
    blank_ = Unused(std::move(inks));
    stretches_boxed_ = false;
    Redraw(Reached(next_));
  }
  std::swap(kept_, next_);
  valid_ = made;
  return made;
}

std::optional<std::vector<PixelRect>> TrackPicture::Changes() const {
  if (!kept_.whole || !next_.whole || kept_.lines.size() != next_.lines.size()) {
    return std::nullopt;
  }
  const PixelRect bounds = PixelRect::At({}, kept_size_);
  // Many changes, or large ones, are drawn anew as one, over all that either frame reaches.
  const auto everywhere = [&]() -> std::vector<PixelRect> {
    const PixelRect was = Reached(kept_);
    const PixelRect is = Reached(next_);
    if (was.IsEmpty() || is.IsEmpty()) return {was.IsEmpty() ? is : was};
    return {United(was, is)};
  };
  std::vector<PixelRect> changes;
  for (std::size_t k = 0; k < next_.lines.size(); ++k) {
    const Line& was = kept_.lines[k];
    const Line& is = next_.lines[k];
    if (was.halo != is.halo || was.pen != is.pen) return std::nullopt;
    // The dashes of a line that changes anywhere may move all along it.
    if (is.halo.style == PenStyle::kDashed || is.pen.style == PenStyle::kDashed) {
      if (!std::ranges::equal(kept_.PointsOf(was), next_.PointsOf(is))) return std::nullopt;
      continue;
    }
    if (!AddChanges(kept_.PointsOf(was), next_.PointsOf(is), ReachOf(is.halo, is.pen), bounds,
                    changes)) {
      return std::nullopt;
    }
    if (changes.size() > kMostChanges) return everywhere();
  }
  std::vector<PixelRect> merged = Merged(changes);
  std::int64_t area = 0;
  for (const PixelRect& box : merged) area += std::int64_t{box.Width()} * box.Height();
  if (2 * area > std::int64_t{bounds.Width()} * bounds.Height()) return everywhere();
  return merged;
}

bool TrackPicture::Resize(PixelSize size) {
  if (size != colours_.Size()) {
    valid_ = false;
    const bool made = TryAllocate(kTrackMemoryError, [&] {
      colours_ = Bitmap();
      colours_ = Bitmap(size);
      row_reach_.assign(colours_.Height(), {});
    });
    if (!made) {
      colours_ = Bitmap();
      return false;
    }
  }
  row_reach_.assign(colours_.Height(), {colours_.Width(), 0});
  return true;
}

// Only a picture drawn anew whole may have other pens than the one kept, and it chooses its blank.
void TrackPicture::Redraw(const PixelRect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill(colours_.Row(y) + area.left, colours_.Row(y) + area.right, blank_);
  }
  Canvas canvas(colours_);
  for (const Line& line : next_.lines) {
    for (const Pen& pen : {line.halo, line.pen}) {
      canvas.SetPen(pen);
      DrawWithin(canvas, line, pen, area);
    }
  }
  for (int y = area.top; y < area.bottom; ++y) {
    if (AnySet(colours_.Row(y) + area.left, blank_, area.Width())) {
      auto& [first, end] = row_reach_[y];
      first = std::min(first, area.left);
      end = std::max(end, area.right);
    }
  }
  redrawn_area_ += std::int64_t{area.Width()} * area.Height();
}

// A solid line sets the same pixels as its stretches drawn one by one, for the round end that
// each begins with is one that the whole line has too; the dashes of a dashed one run on from its
// first point. So only the stretches that reach the area are drawn of a solid line.
void TrackPicture::DrawWithin(Canvas& canvas, const Line& line, const Pen& pen,
                              const PixelRect& area) const {
  const std::span<const PixelPoint> points = next_.PointsOf(line);
  if (pen.style == PenStyle::kDashed || line.count <= kStretch || !stretches_boxed_) {
    return canvas.Polyline(points, area);
  }
  const PixelRect* box = stretch_boxes_.data() + line.stretches;
  std::size_t first = 0;
  std::size_t end = 0;  // of the stretches that reach the area, gathered so far
  const auto draw = [&] {
    if (end > first) canvas.Polyline(points.subspan(first, end - first + 1), area);
  };
  for (std::size_t start = 0; start + 1 < line.count; start += kStretch, ++box) {
    const std::size_t last = std::min(start + kStretch, line.count - 1);
    if (!Overlap(*box, area)) continue;
    if (start != end) {
      draw();
      first = start;
    }
    end = last;
  }
  draw();
}

// Beyond it the kept picture is never read, for LayDown keeps to what was drawn anew.
PixelRect TrackPicture::Reached(const Frame& frame) const {
  PixelRect reached;
  for (const Line& line : frame.lines) {
    const PixelRect box =
        BoxOf(frame.PointsOf(line), 0, static_cast<std::ptrdiff_t>(line.count) - 1,
              ReachOf(line.halo, line.pen), PixelRect::At({}, kept_size_));
    if (box.IsEmpty()) continue;
    reached = reached.IsEmpty() ? box : United(reached, box);
  }
  return reached;
}

void TrackPicture::BoxStretches() {
  stretch_boxes_.clear();
  for (Line& line : next_.lines) {
    line.stretches = stretch_boxes_.size();
    if (line.count <= kStretch) continue;
    const std::span<const PixelPoint> points = next_.PointsOf(line);
    const int reach = ReachOf(line.halo, line.pen);
    for (std::size_t start = 0; start + 1 < line.count; start += kStretch) {
      const std::size_t last = std::min(start + kStretch, line.count - 1);
      stretch_boxes_.push_back(BoxOf(points, static_cast<std::ptrdiff_t>(start),
                                     static_cast<std::ptrdiff_t>(last), reach, colours_.Bounds()));
    }
  }
}

void TrackPicture::DrawDirectly(Canvas& canvas) const {
  Canvas lines = canvas;
  for (const Line& line : next_.lines) {
    for (const Pen& pen : {line.halo, line.pen}) {
      lines.SetPen(pen);
      lines.Polyline(next_.PointsOf(line));
    }
  }
}

void TrackPicture::LayDown(Bitmap& target) const {
  for (int y = 0; y < colours_.Height(); ++y) {
    const auto [first, end] = row_reach_[y];
    if (first >= end) continue;
    LayDownRow(colours_.Row(y) + first, blank_, target.Row(y) + first, end - first);
  }
}

}  // namespace wexa
