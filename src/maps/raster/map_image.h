#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stop_token>

#include "maps/raster/colour_mode.h"
#include "maps/raster/map_memory.h"

namespace wexa {

class ImageReader;

// A map's pixels in memory, bottom row first: 8-bit indices with a colour table, or finished 16-bit
// pixels. Its estimate is charged to MapImageBytes for as long as it lives.
class MapImage {
 public:
  static MapImageSize SizeFor(const ImageReader& opened);
  // Null when there is not enough memory.
  static std::unique_ptr<MapImage> AllocateImage(MapImageSize size);

  explicit MapImage(MapImageSize size);
  ~MapImage();

  // Takes every row of an opened image of this size. False when it is damaged, and after a stop.
  bool ReadRows(ImageReader& reader, MapColourMode mode, const std::stop_token& stop);

  MapImageSize Size() const { return size_; }
  std::int64_t ByteCount() const;

  // Either the indices or the pixels are null.
  const std::uint8_t* Indices() const { return indices_.get(); }
  const MapPixel* ColourTable() const { return colour_table_.data(); }
  const MapPixel* Pixels() const { return pixels_.get(); }

 private:
  MapImageSize size_;
  std::unique_ptr<std::uint8_t[]> indices_;
  std::array<MapPixel, 256> colour_table_{};
  std::unique_ptr<MapPixel[]> pixels_;
};

}  // namespace wexa
