#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tiles/http_request.h"
#include "tiles/tile_address.h"

namespace wexa {

// The pixels of one tile, on their way from the downloaded files to the cache.
class TileImage {
 public:
  // None unless the file is a sound image of 256 by 256 pixels.
  static std::optional<TileImage> ReadBaseRows(std::wstring_view path, TileImageKind kind);
  // The same for a PNG file, with its alpha.
  static std::optional<TileImage> ReadOverlayRows(std::wstring_view path);

  void Blend(const TileImage& overlay);
  // Rows evenly spaced in latitude, as a calibrated map has them, in place of Web Mercator's.
  TileImage Reprojected(const TileAddress& tile) const;
  // A JPEG file, with the folders above it. After a failure an earlier file is as it was.
  bool WriteCacheFile(std::wstring_view path) const;

 private:
  // Red, green and blue; in an overlay, alpha too.
  using Row = std::array<std::uint8_t, kTileSide * 4>;

  template <typename Reader, auto kReadRow>
  static std::optional<TileImage> Read(std::wstring_view path);

  std::vector<Row> rows_{kTileSide};
};

}  // namespace wexa
