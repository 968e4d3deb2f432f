#include "platform/ui/qt/screen_picture.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ui/qt/convert.h"

namespace wexa {
namespace {

// Each channel widened by repeating its top bits, as Qt itself widens a 16-bit pixel. Written
// on the whole pixel, so that the compiler can do several at once.
constexpr std::uint32_t Widen(std::uint32_t pixel) {
  const std::uint32_t red = (pixel >> 8 & 0xF8) | pixel >> 13;
  const std::uint32_t green = (pixel >> 3 & 0xFC) | (pixel >> 9 & 0x3);
  const std::uint32_t blue = (pixel << 3 & 0xF8) | (pixel >> 2 & 0x7);
  return 0xFF000000U | red << 16 | green << 8 | blue;
}

bool IsOpaqueRgb32(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

// The screen's own format when we can write it directly, or else one that Qt converts quickly.
QImage::Format Supported(QImage::Format format) {
  return IsOpaqueRgb32(format) || format == QImage::Format_RGB16 ? format : QImage::Format_RGB32;
}

// Squares of the picture, compared and converted whole: a line that moves by a pixel then
// touches a narrow band, not every row from the line's left end to its right.
constexpr int kTileSide = 16;

bool SpansDiffer(const Pixel* was, const Pixel* is, int width) {
  return std::memcmp(was, is, static_cast<std::size_t>(width) * sizeof(Pixel)) != 0;
}

// The picture under the painter, when it paints on one.
QImage* ScreenImage(QPainter& painter) {
  QPaintDevice* device = painter.paintEngine()->paintDevice();
  return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

}  // namespace

void ScreenPicture::UseFormat(QImage::Format format) {
  format = Supported(format);
  if (format == format_) return;
  format_ = format;
  if (image_.isNull()) return;
  image_ = QImage(image_.size(), format_);
  Convert(shown_, image_.rect());
}

void ScreenPicture::UseFormatOf(QPainter& painter) {
  if (QImage* screen = ScreenImage(painter)) UseFormat(screen->format());
}

void ScreenPicture::Paint(QPainter& painter, const QRegion& region) const {
  QImage* screen = ScreenImage(painter);
  const QTransform& place = painter.deviceTransform();
  if (!screen || screen->format() != image_.format() || place.type() > QTransform::TxTranslate) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& area : region) painter.drawImage(area, image_, area);
    return;
  }
  const QPoint offset = place.map(QPoint());
  const int depth = image_.depth() / 8;
  for (const QRect& wanted : region) {
    const QRect area = wanted & image_.rect() & screen->rect().translated(-offset);
    for (int y = area.top(); y <= area.bottom(); ++y) {
      std::memcpy(screen->scanLine(y + offset.y()) + (area.left() + offset.x()) * depth,
                  image_.constScanLine(y) + area.left() * depth,
                  static_cast<std::size_t>(area.width()) * depth);
    }
  }
}

QRegion ScreenPicture::Follow(const Bitmap& picture) {
  if (picture.Size() != shown_.Size() || image_.isNull()) {
    shown_ = picture;
    image_ = QImage(ToQt(picture.Size()), format_);
    Convert(shown_, image_.rect());
    return image_.rect();
  }
  QRegion changed;
  const int across = (picture.Width() + kTileSide - 1) / kTileSide;
  std::vector<bool> tiles;
  for (int top = 0; top < picture.Height(); top += kTileSide) {
    const int bottom = std::min(top + kTileSide, picture.Height());
    tiles.assign(across, false);
    for (int y = top; y < bottom; ++y) {
      const Pixel* was = shown_.Row(y);
      const Pixel* is = picture.Row(y);
      if (!SpansDiffer(was, is, picture.Width())) continue;
      for (int tile = 0; tile < across; ++tile) {
        const int left = tile * kTileSide;
        const int width = std::min(kTileSide, picture.Width() - left);
        if (!tiles[tile]) tiles[tile] = SpansDiffer(was + left, is + left, width);
      }
    }
    // The changed squares of a row of them, side by side, make one rectangle.
    for (int tile = 0; tile < across;) {
      if (!tiles[tile]) {
        ++tile;
        continue;
      }
      const int first = tile;
      while (tile < across && tiles[tile]) ++tile;
      const int left = first * kTileSide;
      changed += QRect(left, top, std::min(tile * kTileSide, picture.Width()) - left, bottom - top);
    }
  }
  for (const QRect& area : changed) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      std::copy_n(picture.Row(y) + area.left(), area.width(), shown_.Row(y) + area.left());
    }
    Convert(shown_, area);
  }
  return changed;
}

void ScreenPicture::Convert(const Bitmap& picture, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const Pixel* from = picture.Row(y) + area.left();
    uchar* line = image_.scanLine(y);
    if (format_ == QImage::Format_RGB16) {
      std::memcpy(line + area.left() * sizeof(Pixel), from, area.width() * sizeof(Pixel));
      continue;
    }
    auto* to = reinterpret_cast<std::uint32_t*>(line) + area.left();
    for (int x = 0; x < area.width(); ++x) to[x] = Widen(from[x]);
  }
}

}  // namespace wexa
