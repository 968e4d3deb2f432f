/*
 * Draws the part of an image that falls in one mesh cell of the screen. PlaceCell projects the
 * corners of the cell to fixed-point image positions, or gives nothing when the cell misses the
 * map or the numbers grow too large. FillPixels then goes row by row: RowRamp interpolates where
 * the row starts and steps in the image, ClipRun cuts it to the image, and FillRun writes the
 * pixels that are still empty.
 */
#include "maps/raster/cell_scan.h"

#include <algorithm>
#include <cmath>

#include "maps/raster/map_image.h"

namespace wexa {
namespace {

constexpr int kCornerUnit = 64;   // corners are in 1/64 pixel
constexpr int kSampleShift = 14;  // samples are in 1/16,384 pixel
// 16,384 / 64 = 256 sample units to one corner unit.
constexpr int kSamplesPerCornerUnit = (1 << kSampleShift) / kCornerUnit;
constexpr double kMaxDiagonal = 131'072.0 * kCornerUnit;
// Keeps the products of the interpolation well inside 64 bits.
constexpr float kMaxCoordinate = 1e9F;

// True only when all corners lie beyond the same side. A cell that passes may still lie outside,
// past a corner of the bounds; the clipping of its rows deals with that.
bool MissesBounds(const MeshCell& cell, const MapBounds& bounds) {
  const auto all = [&](auto beyond) { return std::ranges::all_of(cell, beyond); };
  return all([&](const MeshPoint& corner) { return corner.Latitude < bounds.South; }) ||
         all([&](const MeshPoint& corner) { return corner.Latitude > bounds.North; }) ||
         all([&](const MeshPoint& corner) { return corner.Longitude < bounds.West; }) ||
         all([&](const MeshPoint& corner) { return corner.Longitude > bounds.East; });
}

bool MissesImage(const CellFootprint& footprint, MapImageSize size) {
  const auto all = [&](auto beyond) { return std::ranges::all_of(footprint, beyond); };
  return all([](FixedPosition corner) { return corner.x < 0; }) ||
         all([](FixedPosition corner) { return corner.y < 0; }) ||
         all([&](FixedPosition corner) { return corner.x >= (size.Width - 1) * kCornerUnit; }) ||
         all([&](FixedPosition corner) { return corner.y >= (size.Height - 1) * kCornerUnit; });
}

// One coordinate of the samples along a screen row: pixel k samples start + step * k.
struct Ramp {
  std::int64_t start = 0;
  std::int64_t step = 0;

  std::int64_t At(std::int64_t k) const { return start + step * k; }
};

// The pixels of a screen row from `begin` up to, but without, `end`.
struct Run {
  std::int64_t begin = 0;
  std::int64_t end = 0;
};

// Rounds toward minus infinity; the divisor is positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  // C++ division truncates toward zero: -7 / 2 is -3 with remainder -1, so one is taken off to
  // give -4.
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The part of `run` whose samples lie on an image side of `side` pixels.
Run ClipRun(Run run, Ramp ramp, int side) {
  // For a side of 100 pixels this is 1,638,399, the last sample position within pixel 99.
  const std::int64_t last = (std::int64_t{side} << kSampleShift) - 1;
  // A coordinate that does not change keeps the whole run or none of it, and must not reach the
  // divisions.
  if (ramp.step == 0) return ramp.start >= 0 && ramp.start <= last ? run : Run{};
  // Mirrors a falling ramp into a rising one; last - x maps the range from 0 to last onto itself,
  // so the same pixels qualify.
  if (ramp.step < 0) ramp = {last - ramp.start, -ramp.step};
  // The negated floor is the ceiling of -start / step. With start -5, step 2 and last 10, the run
  // begins at 3 (sample 1) and ends before 8, as pixel 7 samples 9 and pixel 8 would sample 11.
  return {std::max(run.begin, -FloorDivide(ramp.start, ramp.step)),
          std::min(run.end, FloorDivide(last - ramp.start, ramp.step) + 1)};
}

// The samples of the row that lies `row` rows above the bottom one, in a cell of `rows` by
// `columns`.
Ramp RowRamp(const CellFootprint& footprint, std::int64_t FixedPosition::*axis, int row, int rows,
             int columns) {
  const auto between = [&](std::int64_t bottom, std::int64_t top) {
    // Multiplies before the single division, so the fraction is lost only once: row 1 of 4 between
    // 0 and 100 gives 25, and row 0 gives exactly the bottom value.
    return (rows * bottom + row * (top - bottom)) / rows;
  };
  const std::int64_t bottom_left = footprint[kBottomLeft].*axis;
  const std::int64_t top_left = footprint[kTopLeft].*axis;
  // The vector from the left edge to the right edge at this row, interpolated between the bottom
  // and top edges of the cell.
  const std::int64_t span =
      between(footprint[kBottomRight].*axis - bottom_left, footprint[kTopRight].*axis - top_left);
  // A span of 640 corner units, 10 image pixels, over 20 columns gives a step of 640 * 256 / 20 =
  // 8192, half a pixel.
  return {between(bottom_left, top_left) * kSamplesPerCornerUnit,
          span * kSamplesPerCornerUnit / columns};
}

// The hot loop of the moving map. The run has been clipped, so it needs no bounds test.
template <typename PixelAt>
int FillRun(MapPixel* out, std::int64_t count, Ramp x, Ramp y, std::int64_t image_width,
            PixelAt pixel_at) {
  int filled = 0;
  const auto fill = [&](auto row_start) {
    for (MapPixel* const end = out + count; out != end; ++out) {
      // Pixels filled by a better map have lost the bit and are left alone, but the ramps below
      // still advance past them.
      if ((*out & kEmptyPixelBit) != 0) {
        *out = pixel_at(row_start() + (x.start >> kSampleShift));
        ++filled;
      }
      x.start += x.step;
      y.start += y.step;
    }
  };
  // Along a ramp, equal image rows at the first and last sample mean the same row throughout, so
  // the product can be computed once for the run.
  const auto sampled_row = [&] { return (y.start >> kSampleShift) * image_width; };
  // With north up, a screen row stays within one image row.
  if (y.start >> kSampleShift == y.At(count - 1) >> kSampleShift) {
    fill([start = sampled_row()] { return start; });
  } else {
    fill(sampled_row);
  }
  return filled;
}

template <typename PixelAt>
int FillRows(MapImageSize size, const CellFootprint& footprint, const MeshCell& cell,
             const ScreenBuffer& screen, int wanted, PixelAt pixel_at) {
  const int left = cell[kBottomLeft].ScreenX;
  const int bottom = cell[kBottomLeft].ScreenY;
  const int rows = bottom - cell[kTopLeft].ScreenY;
  const int columns = cell[kBottomRight].ScreenX - left;
  // Also keeps zero from the divisions by rows and columns in RowRamp.
  if (rows < 1 || columns < 1) return 0;

  // Counted from the left edge of the cell: with left -10, 400 columns and a screen 320 wide,
  // pixels 10 up to 330 are visible.
  const Run on_screen{std::max(0, -left), std::min(columns, screen.Width - left)};
  // Rows count upward from the bottom of the cell, so stopping at `bottom` keeps the screen row
  // from going above 0.
  const int end_row = std::min(rows, bottom);
  int filled = 0;
  // Starts at the lowest visible row: bottom 250 on a height of 240 starts at row 10, which is
  // screen row 239. `wanted` is checked between rows, so a row is always finished.
  for (int row = std::max(0, bottom - screen.Height); row < end_row && filled < wanted; ++row) {
    const Ramp x = RowRamp(footprint, &FixedPosition::x, row, rows, columns);
    const Ramp y = RowRamp(footprint, &FixedPosition::y, row, rows, columns);
    const Run run = ClipRun(ClipRun(on_screen, x, size.Width), y, size.Height);
    // FillRun needs at least one pixel, since it looks at the last sample.
    if (run.begin >= run.end) continue;
    const std::int64_t first = std::int64_t{bottom - 1 - row} * screen.Width + left + run.begin;
    // The ramps are moved on to the first pixel of the run, so FillRun can count from zero.
    filled += FillRun(screen.Pixels + first, run.end - run.begin, {x.At(run.begin), x.step},
                      {y.At(run.begin), y.step}, size.Width, pixel_at);
  }
  return filled;
}

}  // namespace

std::optional<CellFootprint> PlaceCell(const MeshCell& cell, const Calibration& calibration,
                                       MapImageSize size) {
  // A cheap test in degrees that spares distant cells the projection.
  if (MissesBounds(cell, calibration.Bounds())) return std::nullopt;

  CellFootprint footprint;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const auto pixel = calibration.ToPixel({cell[i].Latitude, cell[i].Longitude});
    // The negated comparison turns away NaN too. One corner that cannot be projected drops the
    // whole cell.
    if (!pixel || !(std::abs(pixel->X) + std::abs(pixel->Y) < kMaxCoordinate)) return std::nullopt;
    // Rounded to the nearest 1/64 pixel: 10.3 becomes 659.
    footprint[i] = {std::llround(pixel->X * kCornerUnit), std::llround(pixel->Y * kCornerUnit)};
  }
  const double diagonal = std::hypot(footprint[kTopLeft].x - footprint[kBottomRight].x,
                                     footprint[kTopLeft].y - footprint[kBottomRight].y);
  if (MissesImage(footprint, size) || diagonal > kMaxDiagonal) return std::nullopt;
  return footprint;
}

int FillPixels(const MapImage& image, const CellFootprint& footprint, const MeshCell& cell,
               const ScreenBuffer& screen, int wanted) {
  // An image without direct pixels is drawn through its colour table. Choosing here, with a
  // separate instantiation for each kind, keeps the choice out of the inner loop.
  if (const MapPixel* pixels = image.Pixels()) {
    return FillRows(image.Size(), footprint, cell, screen, wanted,
                    [pixels](std::int64_t offset) { return pixels[offset]; });
  }
  return FillRows(image.Size(), footprint, cell, screen, wanted,
                  [indices = image.Indices(), table = image.ColourTable()](std::int64_t offset) {
                    return table[indices[offset]];
                  });
}

}  // namespace wexa
