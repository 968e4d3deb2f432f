/*
 * Turns downloaded images into the picture that is cached. The base is read as RGB rows and the
 * overlay as RGBA rows, Blend lays the overlay on the base, Reprojected spaces the rows evenly in
 * latitude, and WriteCacheFile saves the result as a JPEG. Blending comes first, while both images
 * still share the Mercator rows.
 */
#include "tiles/tile_image.h"

#include <algorithm>

#include "core/files/folders.h"
#include "maps/image/jpeg_reader.h"
#include "maps/image/jpeg_writer.h"
#include "maps/image/png_reader.h"

namespace wexa {
namespace {

constexpr int kLastRow = kTileSide - 1;
constexpr int kChannels = 3;
constexpr int kOpaque = 255;
constexpr int kFullWeight = 256;

}  // namespace

template <typename Reader, auto kReadRow>
std::optional<TileImage> TileImage::Read(std::wstring_view path) {
  Reader reader;
  if (reader.OpenRead(path) != ImageOpenResult::kOpened) return std::nullopt;
  // The loops below run over fixed tile dimensions, so an image of any other size is refused.
  if (reader.Width() != kTileSide || reader.Height() != kTileSide) return std::nullopt;
  TileImage image;
  for (Row& row : image.rows_) {
    if (!(reader.*kReadRow)(row)) return std::nullopt;
  }
  return image;
}

std::optional<TileImage> TileImage::ReadBaseRows(std::wstring_view path, TileImageKind kind) {
  return kind == TileImageKind::kPng ? Read<PngReader, &ImageReader::ReadRowRgb>(path)
                                     : Read<JpegReader, &ImageReader::ReadRowRgb>(path);
}

std::optional<TileImage> TileImage::ReadOverlayRows(std::wstring_view path) {
  return Read<PngReader, &ImageReader::ReadRowRgba>(path);
}

void TileImage::Blend(const TileImage& overlay) {
  for (int y = 0; y < kTileSide; ++y) {
    std::uint8_t* below = rows_[y].data();
    const std::uint8_t* above = overlay.rows_[y].data();
    // The base advances three bytes a pixel and the overlay four, the fourth being its alpha.
    for (int x = 0; x < kTileSide; ++x, below += kChannels, above += kChannels + 1) {
      const int alpha = above[kChannels];
      for (int c = 0; c < kChannels; ++c) {
        // Alpha 51 with 200 above 100 gives (200 * 51 + 100 * 204) / 255 = 120. Alpha 0 keeps the
        // base and 255 replaces it.
        below[c] =
            static_cast<std::uint8_t>((above[c] * alpha + below[c] * (kOpaque - alpha)) / kOpaque);
      }
    }
  }
}

TileImage TileImage::Reprojected(const TileAddress& tile) const {
  const MapCorners corners = tile.Corners();
  const double north = corners[kTopLeft].Latitude;
  const double south = corners[kBottomLeft].Latitude;

  TileImage result;
  for (int y = 0; y < kTileSide; ++y) {
    // Row 0 lies on the north edge and row 255 on the south edge, with equal steps of latitude
    // between them.
    const double latitude = south + (north - south) * (kLastRow - y) / kLastRow;
    const double tiles_from_north = (1 - MercatorFromLatitude(latitude)) * tile.TilesPerSide();
    // The position within the tile, from 0 at its north edge to 1 at its south, scaled to rows.
    // The clamp catches rounding at the edges, which could otherwise index outside the image. In
    // the northern tiles of level 2, output row 128 is latitude 42.4 and comes from about row
    // 188.6.
    const double place = std::clamp(tiles_from_north - tile.RowFromNorth(), 0.0, 1.0) * kLastRow;
    const int row = static_cast<int>(place);
    // The factor 257 lets the truncated weight reach the full 256; a fraction of 0.5 gives 128, an
    // even mix.
    const int weight = static_cast<int>((place - row) * (kFullWeight + 1));
    const Row& upper = rows_[row];
    // On the last row there is none below, so it is mixed with itself.
    const Row& lower = rows_[std::min(row + 1, kLastRow)];
    for (int i = 0; i < kTileSide * kChannels; ++i) {
      result.rows_[y][i] = static_cast<std::uint8_t>(
          (upper[i] * (kFullWeight - weight) + lower[i] * weight) / kFullWeight);
    }
  }
  return result;
}

bool TileImage::WriteCacheFile(std::wstring_view path) const {
  // The first tile of a row or level has no folder yet.
  CreateParentDirectories(path);
  JpegWriter writer;
  if (!writer.OpenWrite(path, kTileSide, kTileSide)) return false;
  for (const Row& row : rows_) writer.WriteRow(row);
  return writer.Close();
}

}  // namespace wexa
