/*
 * Sizes, allocates and fills the pixel store of one map. The form taken from the opened image
 * decides whether rows stay palette indices or become finished pixels. The estimate joins the
 * shared total in the constructor and leaves it in the destructor.
 */
#include "maps/raster/map_image.h"

#include <algorithm>
#include <vector>

#include "maps/image/image_reader.h"
#include "maps/image/pixel_memory.h"

namespace wexa {

MapImageSize MapImage::SizeFor(const ImageReader& opened) {
  return {opened.Width(), opened.Height(), opened.Palette() ? 1 : 2};
}

std::unique_ptr<MapImage> MapImage::AllocateImage(MapImageSize size) {
  auto image = std::make_unique<MapImage>(size);
  // The constructor has charged the estimate by now, even if the allocation gave null. Dropping
  // the object here takes it off again.
  return image->indices_ || image->pixels_ ? std::move(image) : nullptr;
}

MapImage::MapImage(MapImageSize size) : size_(size) {
  const std::size_t count = static_cast<std::size_t>(size.Width) * size.Height;
  if (size.BytesPerPixel == 1) {
    indices_ = AllocatePixels<std::uint8_t>(count);
  } else {
    pixels_ = AllocatePixels<MapPixel>(count);
  }
  MapImageBytes += size_.Estimate();
}

MapImage::~MapImage() { MapImageBytes -= size_.Estimate(); }

std::int64_t MapImage::ByteCount() const {
  return std::int64_t{size_.Width} * size_.Height * size_.BytesPerPixel;
}

bool MapImage::ReadRows(ImageReader& reader, MapColourMode mode, const std::stop_token& stop) {
  if (const auto& palette = reader.Palette()) {
    std::ranges::transform(*palette, colour_table_.begin(), [mode](PaletteEntry colour) {
      return ConvertPixel(colour.Red, colour.Green, colour.Blue, mode);
    });
  }

  reader.StopOn(stop);
  std::vector<std::uint8_t> line(reader.RowBufferSize());
  for (int count = 0; count < size_.Height; ++count) {
    const auto row = stop.stop_requested() ? std::nullopt : reader.ReadRow(line);
    if (!row) return false;
    const std::size_t start = static_cast<std::size_t>(size_.Height - *row - 1) * size_.Width;
    if (indices_) {
      std::copy_n(line.data(), size_.Width, &indices_[start]);
    } else {
      ConvertPixels(line.data(), size_.Width, mode, &pixels_[start]);
    }
  }
  return true;
}

}  // namespace wexa
