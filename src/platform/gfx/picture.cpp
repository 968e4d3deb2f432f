#include "platform/gfx/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

#include "platform/gfx/qt_image.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"
#include "resources/embedded_files.h"

namespace wexa {
namespace {

constexpr int kLargestSide = 4096;
constexpr std::uint64_t kLargestFile = 64 << 20;

Picture FromImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Picture picture{{image.width(), image.height()}, {}};
  picture.pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    picture.pixels.insert(picture.pixels.end(), row, row + image.width());
  }
  return picture;
}

}  // namespace

Picture Picture::Scaled(PixelSize new_size) const {
  if (IsEmpty() || new_size == size) return *this;
  return FromImage(AsImage(*this).scaled(new_size.width, new_size.height, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation));
}

Picture Picture::Masked(Colour mask) const {
  Picture masked = *this;
  std::ranges::replace(masked.pixels, qRgb(mask.red, mask.green, mask.blue), 0U);
  return masked;
}

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes) {
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, data.startsWith("BM") ? "bmp" : "png");
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isEmpty() || std::max(size.width(), size.height()) > kLargestSide) return std::nullopt;
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return FromImage(image);
}

Picture EmbeddedPicture(std::string_view name) {
  return DecodePicture(FindEmbeddedFile(name)).value_or(Picture{});
}

std::optional<Picture> LoadPictureFile(std::wstring_view path) {
  const auto info = GetFileInfo(path);
  if (!info || info->size > kLargestFile) return std::nullopt;
  const auto bytes = ReadWholeFile(path);
  return bytes ? DecodePicture(*bytes) : std::nullopt;
}

Picture ToPicture(const Bitmap& bitmap) {
  Picture picture{bitmap.Size(), std::vector<std::uint32_t>(bitmap.Pixels().size())};
  std::ranges::transform(bitmap.Pixels(), picture.pixels.begin(), [](Pixel pixel) {
    const Colour colour = ToColour(pixel);
    return qRgb(colour.red, colour.green, colour.blue);
  });
  return picture;
}

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  AsImage(bitmap).save(&buffer, "png");
  return {bytes.begin(), bytes.end()};
}

}  // namespace wexa
