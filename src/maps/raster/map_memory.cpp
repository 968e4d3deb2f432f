/*
 * Checks the form of an image and estimates what it costs in memory.
 */
#include "maps/raster/map_memory.h"

#include "maps/image/image_reader.h"

namespace wexa {

bool MapImageSize::IsKnown() const {
  const auto fits = [](int side) { return side > 0 && side <= ImageReader::kMaxSide; };
  return fits(Width) && fits(Height) && (BytesPerPixel == 1 || BytesPerPixel == 2);
}

std::int64_t MapImageSize::Estimate() const {
  constexpr std::int64_t kFixedCost = 262'144;
  constexpr std::int64_t kCostPerRow = 4;
  if (!IsKnown()) return 0;
  // Rounds a row up to a multiple of four bytes: 101 two-byte pixels take 202 bytes and count as
  // 204.
  const std::int64_t row_stride = (Width * BytesPerPixel + 3) / 4 * 4;
  const std::int64_t table_or_line_buffer = BytesPerPixel == 1 ? 512 : Width * 4 + 16;
  return (row_stride + kCostPerRow) * Height + table_or_line_buffer + kFixedCost;
}

}  // namespace wexa
