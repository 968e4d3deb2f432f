#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/clipping.h"

// Private to the platform layer: smoothed filling and thin lines, which set the bitmap's 16-bit
// pixels themselves on the calling thread. Coordinates are those of the bitmap, in pixels, with
// the middle of pixel (x, y) at (x + 0.5, y + 0.5); they must already be cut down near it.
namespace wexa {

enum class FillRule { kOddEven, kNonZero };

// A value for each pixel of an area, kept only for the run of each row that has been touched,
// which is cleared as it grows: a thin slanting shape costs its own pixels, not its box's. The
// first set of cells alive on a thread keeps its room for the next one.
class MaskCells {
 public:
  // `spare` more cells a row, beyond the right edge of the area.
  MaskCells(const PixelRect& area, int spare);
  ~MaskCells();
  MaskCells(const MaskCells&) = delete;
  MaskCells& operator=(const MaskCells&) = delete;

  const PixelRect& Area() const { return area_; }
  bool IsEmpty() const { return area_.IsEmpty(); }
  // The row's cells, with those from `first` to `last` (columns of the area) made ready.
  float* Row(int row, int first, int last);
  // The touched columns of a row, from `first` to `last`; none when first > last.
  struct Run {
    int first = 0;
    int last = -1;
  };
  Run Touched(int row) const { return runs_[row]; }
  const float* Row(int row) const { return cells_ + static_cast<std::ptrdiff_t>(row) * stride_; }

 private:
  PixelRect area_;
  int stride_;
  std::vector<Run> runs_;
  std::vector<float> own_;
  bool borrowed_ = false;
  float* cells_ = nullptr;
};

// How much of each pixel of an area a shape covers, in 256 steps, for the run of each row that it
// reaches. It does not hang on the bitmap, so that it can be laid again in another place.
class Coverage {
 public:
  const PixelRect& Area() const { return area_; }
  // How many pixels it holds.
  std::size_t Count() const { return values_.size(); }

  // Lays `colour` on the target in proportion to each pixel's coverage, with the area moved by
  // `by`, which must leave it inside the target.
  void Paint(Bitmap& target, PixelPoint by, Pixel colour) const;

 private:
  friend class CoverageMask;
  friend class ThinLineMask;

  // The values of a row follow those of the row before.
  struct Run {
    int first = 0;
    int count = 0;
  };

  explicit Coverage(const PixelRect& area) : area_(area) {}

  PixelRect area_;
  std::vector<Run> rows_;
  std::vector<std::uint8_t> values_;
};

// How much of each pixel a set of closed outlines covers. Each edge adds the signed area between
// itself and the right edge of the area, so that the sum along a row is the winding number there,
// and a pixel that an edge crosses holds the share of it that lies inside.
class CoverageMask {
 public:
  // Only what lies within `area` is kept.
  explicit CoverageMask(const PixelRect& area);

  void AddEdge(ExactPoint from, ExactPoint to);
  // Closes the outline from its last corner back to its first.
  void AddOutline(std::span<const ExactPoint> corners);

  Coverage Shares(FillRule rule) const;

  const PixelRect& Area() const { return steps_.Area(); }

 private:
  void AddRowPiece(int row, double from_x, double to_x, double height);

  // Per row, the change of coverage from each pixel to the next, and one more cell for what an
  // edge on the right border carries over.
  MaskCells steps_;
};

// Lines one pixel wide through the middles of the pixels. At each step along its longer axis a
// line shares itself between the two pixels nearest to it across, by how near each is; a step
// that it covers in part gives both that part. Where lines meet, their shares add up to at most
// the whole pixel, so that the segments of a path join without a seam or a darker knot.
class ThinLineMask {
 public:
  explicit ThinLineMask(const PixelRect& area);

  void AddLine(ExactPoint from, ExactPoint to);

  Coverage Shares() const;

 private:
  void Add(int along, int across, bool steep, double share);

  MaskCells shares_;
};

// `over` laid on `under` by a coverage of 0 to 255, each channel mixed at eight bits.
Pixel BlendCoverage(Pixel under, Pixel over, int coverage);

}  // namespace wexa
