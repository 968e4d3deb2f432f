/*
 * Works out how much of each pixel a shape or thin line covers, and paints a colour by those
 * shares. CoverageMask gathers outlines as steps in winding along each row, while ThinLineMask
 * gathers shares directly; both keep them in MaskCells. Once everything is added, Shares turns the
 * cells into a Coverage, whose rows lie packed end to end, and Paint mixes them into a bitmap.
 * Masks on one thread share a spare buffer, which one mask at a time may borrow.
 */
#include "platform/gfx/coverage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/gfx/blend.h"

namespace wexa {
namespace {

// The room that the first mask alive on a thread lends to the next.
struct SpareCells {
  std::vector<float> cells;
  bool lent = false;
};

thread_local SpareCells spare_cells;

// A share of a pixel, of 0 or more, in 256 steps.
std::uint8_t Quantised(double share) {
  // Adding a half rounds to the nearest step: 0.5 gives 128. Shares above 1, where pieces overlap,
  // count as 1.
  return static_cast<std::uint8_t>(std::min(share, 1.0) * 255 + 0.5);
}

// Eight pixels at a time, mixed as BlendCoverage mixes them: every step stays within 16 bits.
Lanes Scaled(Lanes value, Lanes weight) {
  // At most 255 * 255 + 128 = 65153, and 65407 once its own high byte is added, so an unsigned
  // 16-bit lane does not overflow.
  const Lanes product = value * weight + 128;
  return (product + (product >> 8)) >> 8;
}

// One channel of the colour over the pixels, widened to eight bits and narrowed again.
template <int kShift, int kBits>
Lanes MixedChannel(Lanes under, Lanes coverage, Pixel colour) {
  constexpr std::uint16_t kMask = (1 << kBits) - 1;
  // Repeats the top bits in the low ones as ToColour does, so that the lanes and BlendCoverage
  // start from the same values.
  const auto eight = [](auto value) { return value << (8 - kBits) | value >> (2 * kBits - 8); };
  const auto over = static_cast<std::uint16_t>(eight(colour >> kShift & kMask));
  const Lanes mixed =
      Scaled(Lanes{} + over, coverage) + Scaled(eight(under >> kShift & kMask), 255 - coverage);
  return mixed >> (8 - kBits) << kShift;
}

Lanes Mixed(Lanes under, Lanes coverage, Pixel colour) {
  return MixedChannel<11, 5>(under, coverage, colour) |
         MixedChannel<5, 6>(under, coverage, colour) | MixedChannel<0, 5>(under, coverage, colour);
}

// Lays `count` pixels' coverage, eight at a time where the row has room.
void LayRun(Pixel* pixels, const std::uint8_t* values, int count, int room, Pixel colour) {
  int x = MixInLanes(pixels, values, count, room,
                     [&](Lanes under, Lanes coverage) { return Mixed(under, coverage, colour); });
  for (; x < count; ++x) {
    // A whole pixel takes the colour as it is; a share of one is mixed in.
    if (values[x] == 255) {
      pixels[x] = colour;
    } else if (values[x] > 0) {
      pixels[x] = BlendCoverage(pixels[x], colour, values[x]);
    }
  }
}

double Share(double winding, FillRule rule) {
  double share = std::abs(winding);
  if (share > 1 && rule == FillRule::kOddEven) {
    // Folds the winding into a wave that rises to 1 and falls back to 0 every two turns: 1.5 gives
    // 0.5, 2 gives 0 and 3 gives 1.
    share -= 2 * std::floor(share / 2);
    if (share > 1) share = 2 - share;
  }
  return share;
}

}  // namespace

MaskCells::MaskCells(const PixelRect& area, int spare)
    : area_(area), stride_(std::max(area.Width(), 0) + spare) {
  if (area.IsEmpty()) return;
  runs_.resize(static_cast<std::size_t>(area.Height()));
  const std::size_t count = runs_.size() * static_cast<std::size_t>(stride_);
  // The choice must come before the buffer is marked as lent. A mask made while another holds it
  // uses room of its own, and a borrower must be destroyed on the thread that made it, since the
  // mark belongs to that thread.
  std::vector<float>& room = spare_cells.lent ? own_ : spare_cells.cells;
  borrowed_ = !spare_cells.lent;
  spare_cells.lent = true;
  // The buffer only grows and is not cleared here, so it may hold an earlier mask's values; Row
  // zeroes cells as they are first touched.
  if (room.size() < count) room.resize(count);
  cells_ = room.data();
}

MaskCells::~MaskCells() {
  if (borrowed_) spare_cells.lent = false;
}

// Makes the cells from `first` to `last` ready to add to, and returns the row from column 0. The
// touched run stays in one piece: if it is 3 to 5 and column 8 is asked for, cells 6 to 8 are
// zeroed and the run becomes 3 to 8. Cells outside the run hold leftovers and must not be read.
float* MaskCells::Row(int row, int first, int last) {
  float* cells = cells_ + static_cast<std::ptrdiff_t>(row) * stride_;
  Run& run = runs_[row];
  if (run.first > run.last) {
    std::fill(cells + first, cells + last + 1, 0.0F);
    run = {first, last};
    return cells;
  }
  if (first < run.first) {
    std::fill(cells + first, cells + run.first, 0.0F);
    run.first = first;
  }
  if (last > run.last) {
    std::fill(cells + run.last + 1, cells + last + 1, 0.0F);
    run.last = last;
  }
  return cells;
}

// One spare cell a row, because a piece in the last column also adds to the column after it.
CoverageMask::CoverageMask(const PixelRect& area) : steps_(area, 1) {}

void CoverageMask::AddOutline(std::span<const ExactPoint> corners) {
  if (corners.size() < 2) return;
  // Starting from the last corner closes the outline, so callers need not repeat the first.
  ExactPoint from = corners.back();
  for (const ExactPoint to : corners) {
    AddEdge(from, to);
    from = to;
  }
}

void CoverageMask::AddEdge(ExactPoint from, ExactPoint to) {
  // A level edge has no height and so changes no winding.
  if (steps_.IsEmpty() || from.y == to.y) return;
  const PixelRect& area = steps_.Area();
  // Downwards, with the direction kept in the sign of the area.
  double winding = 1;
  if (from.y > to.y) {
    std::swap(from, to);
    winding = -1;
  }
  const double top = std::max(from.y - area.top, 0.0);
  const double bottom = std::min(to.y - area.top, 1.0 * area.Height());
  if (top >= bottom) return;
  const double run = (to.x - from.x) / (to.y - from.y);
  // Where the edge begins above the area, x is moved along the slope to the area's top.
  double x = from.x - area.left + (top - (from.y - area.top)) * run;
  for (int row = static_cast<int>(top); row < bottom; ++row) {
    const double enter = std::max(1.0 * row, top);
    const double leave = std::min(row + 1.0, bottom);
    const double next_x = x + (leave - enter) * run;
    AddRowPiece(row, x, next_x, (leave - enter) * winding);
    x = next_x;
  }
}

// A straight piece of an edge within one row, `height` of it, from `from_x` to `to_x`.
void CoverageMask::AddRowPiece(int row, double from_x, double to_x, double height) {
  const int width = steps_.Area().Width();
  if (from_x > to_x) std::swap(from_x, to_x);
  // Left of the area the piece covers whole pixels from the first on; right of it, none.
  if (to_x <= 0) {
    // The whole height goes into the first cell even though the piece is out of sight, or the
    // pixels to its right would lose their winding.
    steps_.Row(row, 0, 0)[0] += static_cast<float>(height);
    return;
  }
  if (from_x >= width) return;
  const int first = static_cast<int>(std::max(from_x, 0.0));
  const int last = std::min(static_cast<int>(to_x) + 1, width);
  float* steps = steps_.Row(row, first, last);
  const auto add = [&](int column, double share, double middle) {
    // A piece covers the part of its pixel to the right of its middle, and all pixels beyond. An
    // upright edge of height 1 at x = 2.25 adds 0.75 to column 2 and 0.25 to column 3, so the
    // running sum reads 0.75 and then 1.
    steps[column] += static_cast<float>(share * (1 - middle));
    steps[column + 1] += static_cast<float>(share * middle);
  };
  // An almost upright piece would make the division below blow up, so it goes into one column
  // whole.
  if (to_x - from_x < 1e-9) return add(first, height, from_x - first);
  const double per_x = height / (to_x - from_x);
  if (from_x < 0) {
    // The part left of the area counts in full from column 0. From -1 to 1 with height 1, that is
    // 0.5 here, and the loop spreads the other 0.5 over columns 0 and 1.
    steps[0] += static_cast<float>(-from_x * per_x);
    from_x = 0;
  }
  to_x = std::min(to_x, 1.0 * width);
  for (int column = first; from_x < to_x; ++column) {
    const double next = std::min(column + 1.0, to_x);
    add(column, (next - from_x) * per_x, (from_x + next) / 2 - column);
    from_x = next;
  }
}

Coverage CoverageMask::Shares(FillRule rule) const {
  const PixelRect& area = steps_.Area();
  Coverage coverage(area);
  coverage.rows_.resize(static_cast<std::size_t>(std::max(area.Height(), 0)));
  std::vector<std::uint8_t>& values = coverage.values_;
  std::size_t touched = kLanes;
  for (int row = 0; row < area.Height(); ++row) {
    const MaskCells::Run run = steps_.Touched(row);
    touched += static_cast<std::size_t>(std::max(run.last - run.first + 1, 0));
  }
  values.reserve(touched);
  for (int row = 0; row < area.Height(); ++row) {
    const MaskCells::Run run = steps_.Touched(row);
    if (run.first > run.last) continue;
    const float* steps = steps_.Row(row);
    // Leaves out the spare cell, which is no pixel.
    const int last = std::min(run.last, area.Width() - 1);
    const std::size_t start = values.size();
    values.resize(start + static_cast<std::size_t>(last + 1 - run.first));
    std::uint8_t* value = values.data() + start;
    double winding = 0;
    for (int x = run.first; x <= last; ++x) {
      winding += steps[x];
      *value++ = Quantised(Share(winding, rule));
    }
    // Beyond the last edge the row is what the edges left it.
    const std::uint8_t rest = Quantised(Share(winding, rule));
    // Winding is left over when the edges that would end it lie right of the area, where
    // AddRowPiece skips them; the row is then filled to its right side. A tiny remainder from
    // rounding quantises to 0 and adds nothing.
    const int end = rest == 0 ? last + 1 : area.Width();
    values.insert(values.end(), end - last - 1, rest);
    coverage.rows_[row] = {run.first, end - run.first};
  }
  // Padding for the batches of lanes, which may read past the last row's values.
  values.resize(values.size() + kLanes);
  return coverage;
}

ThinLineMask::ThinLineMask(const PixelRect& area) : shares_(area, 0) {}

void ThinLineMask::AddLine(ExactPoint from, ExactPoint to) {
  if (shares_.IsEmpty()) return;
  const PixelRect& area = shares_.Area();
  // Steps along the longer axis, so that each step shares its ink between just two pixels across
  // the line.
  const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
  double along_from = steep ? from.y : from.x;
  double along_to = steep ? to.y : to.x;
  double across_from = steep ? from.x : from.y;
  double across_to = steep ? to.x : to.y;
  if (along_from > along_to) {
    std::swap(along_from, along_to);
    std::swap(across_from, across_to);
  }
  // A line of no length draws nothing, and the slope is never divided by zero.
  if (along_to <= along_from) return;
  const double slope = (across_to - across_from) / (along_to - along_from);
  const int first =
      std::max(static_cast<int>(std::floor(along_from)), steep ? area.top : area.left);
  const int end = std::min(static_cast<int>(std::ceil(along_to)), steep ? area.bottom : area.right);
  for (int along = first; along < end; ++along) {
    // The ends of a line cover only part of their pixels, so pieces that meet within one pixel add
    // up to a whole.
    const double share = std::min(along_to, along + 1.0) - std::max(along_from, 1.0 * along);
    if (share <= 0) continue;
    const double middle = std::clamp(along + 0.5, along_from, along_to);
    // From the middle of the nearer pixel above or left of the line.
    const double across = across_from + (middle - along_from) * slope - 0.5;
    const double near = std::floor(across);
    // A line at 3.25 across gives 2.75 here: pixel 2 takes a quarter and pixel 3 the rest. At 3.5,
    // the middle of pixel 3, that pixel takes it all.
    const double far_share = across - near;
    Add(along, static_cast<int>(near), steep, share * (1 - far_share));
    Add(along, static_cast<int>(near) + 1, steep, share * far_share);
  }
}

void ThinLineMask::Add(int along, int across, bool steep, double share) {
  const PixelPoint at = steep ? PixelPoint{across, along} : PixelPoint{along, across};
  const PixelRect& area = shares_.Area();
  // AddLine limits only the steps along the line; the pixels across it can still fall outside.
  if (!area.Contains(at)) return;
  const int column = at.x - area.left;
  shares_.Row(at.y - area.top, column, column)[column] += static_cast<float>(share);
}

Coverage ThinLineMask::Shares() const {
  const PixelRect& area = shares_.Area();
  Coverage coverage(area);
  coverage.rows_.resize(static_cast<std::size_t>(std::max(area.Height(), 0)));
  for (int row = 0; row < area.Height(); ++row) {
    const MaskCells::Run run = shares_.Touched(row);
    if (run.first > run.last) continue;
    const float* shares = shares_.Row(row);
    for (int x = run.first; x <= run.last; ++x) {
      // Each cell is already a share, so there is no running sum as in CoverageMask.
      coverage.values_.push_back(shares[x] > 0 ? Quantised(shares[x]) : 0);
    }
    coverage.rows_[row] = {run.first, run.last - run.first + 1};
  }
  coverage.values_.resize(coverage.values_.size() + kLanes);
  return coverage;
}

void Coverage::Paint(Bitmap& target, PixelPoint by, Pixel colour) const {
  const std::uint8_t* values = values_.data();
  const int left = area_.left + by.x;
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    const Run run = rows_[row];
    // Nothing is clipped here: the area, moved by `by`, must lie within the target.
    Pixel* pixels = target.Row(area_.top + by.y + row) + left + run.first;
    LayRun(pixels, values, run.count, target.Width() - left - run.first, colour);
    // Rows have no stored offsets, so they must be walked in order from the first.
    values += run.count;
  }
}

Pixel BlendCoverage(Pixel under, Pixel over, int coverage) {
  const Colour below = ToColour(under);
  const Colour above = ToColour(over);
  // x * a / 255, rounded, without a division.
  const auto scale = [](int value, int weight) {
    const int product = value * weight + 128;
    // 200 at weight 128 gives 25728, then 25828 >> 8 = 100, as 200 * 128 / 255 rounds to.
    return (product + (product >> 8)) >> 8;
  };
  const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
    return static_cast<std::uint8_t>(scale(top, coverage) + scale(bottom, 255 - coverage));
  };
  return ToPixel(
      {mix(above.red, below.red), mix(above.green, below.green), mix(above.blue, below.blue)});
}

}  // namespace wexa
