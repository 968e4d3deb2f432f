/*
 * Funnels the public row calls through Deliver, which keeps the row count and the failure flag
 * around the derived class's decoding. Palette expansion is added on top here, while the derived
 * classes set the size and the palette as they open.
 */
#include "maps/image/image_reader.h"

#include "core/text/strings.h"
#include "maps/image/bmp_reader.h"
#include "maps/image/gif_reader.h"
#include "maps/image/jpeg_reader.h"
#include "maps/image/png_reader.h"

namespace wexa {

std::optional<int> ImageReader::ReadRow(std::span<std::uint8_t> row) {
  return Deliver(row, &ImageReader::DecodeRow);
}

std::optional<int> ImageReader::ReadRowRgba(std::span<std::uint8_t> row) {
  return Deliver(row, &ImageReader::DecodeRowRgba);
}

std::optional<int> ImageReader::ReadRowRgb(std::span<std::uint8_t> row) {
  const auto number = ReadRow(row);
  if (!number || !palette_) return number;
  // One index becomes three bytes in the same buffer, so going from the end keeps the unread
  // indices intact.
  for (int x = width_ - 1; x >= 0; --x) {
    const PaletteEntry colour = (*palette_)[row[x]];
    row[3 * x] = colour.Red;
    row[3 * x + 1] = colour.Green;
    row[3 * x + 2] = colour.Blue;
  }
  return number;
}

std::optional<int> ImageReader::Deliver(std::span<std::uint8_t> row,
                                        bool (ImageReader::*decode)(std::uint8_t*)) {
  // A buffer that is too small does not set failed_, so the call may be repeated with a larger
  // one.
  if (failed_ || rows_delivered_ >= height_ || row.size() < RowBufferSize()) return std::nullopt;
  // Taken before decoding, which may already move CurrentRow() on to the next row.
  const int number = CurrentRow();
  failed_ = !(this->*decode)(row.data());
  if (failed_) return std::nullopt;
  // Counted only now, so that IsLastRow() holds while the last row is being decoded.
  ++rows_delivered_;
  return number;
}

bool ImageReader::SetSize(std::int64_t width, std::int64_t height) {
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return false;
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  return true;
}

void ImageReader::UseGreyPalette() {
  std::uint8_t level = 0;
  for (PaletteEntry& entry : palette_.emplace()) {
    entry = {level, level, level};
    ++level;
  }
}

std::unique_ptr<ImageReader> MakeImageReader(std::wstring_view path) {
  constexpr std::size_t kExtensionLength = 4;
  if (path.size() <= kExtensionLength) return nullptr;
  const std::wstring_view extension = path.substr(path.size() - kExtensionLength);
  if (EqualsNoCase(extension, L".jpg")) return std::make_unique<JpegReader>();
  if (EqualsNoCase(extension, L".gif")) return std::make_unique<GifReader>();
  if (EqualsNoCase(extension, L".png")) return std::make_unique<PngReader>();
  return std::make_unique<BmpReader>();
}

}  // namespace wexa
