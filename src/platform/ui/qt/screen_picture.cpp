#include "platform/ui/qt/screen_picture.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gfx/qt_image.h"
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

// The count is a local of its own: were it read through the rectangle at each step, a write
// through `to` might have changed it, and the loop could not be done in vectors.
void WidenRow(const Pixel* from, std::uint32_t* to, int count) {
  for (int x = 0; x < count; ++x) to[x] = Widen(from[x]);
}

// Formats whose rows we write ourselves: opaque pixels look alike in the three of 32 bits.
bool IsWritten(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB16;
}

// Squares of the picture, compared whole: a line that moves by a pixel then touches a narrow
// band, not every row from the line's left end to its right.
constexpr int kTileSide = 16;

bool SpansDiffer(const Pixel* was, const Pixel* is, int width) {
  return std::memcmp(was, is, static_cast<std::size_t>(width) * sizeof(Pixel)) != 0;
}

// A whole square's row, of a size known here, is compared without a call.
bool TileRowsDiffer(const Pixel* was, const Pixel* is) {
  return std::memcmp(was, is, kTileSide * sizeof(Pixel)) != 0;
}

// The picture under the painter, when it paints on one.
QImage* ScreenImage(QPainter& painter) {
  QPaintDevice* device = painter.paintEngine()->paintDevice();
  return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

}  // namespace

void ScreenPicture::Paint(QPainter& painter, const QRegion& region) const {
  QImage* screen = ScreenImage(painter);
  const QTransform& place = painter.deviceTransform();
  if (!screen || !IsWritten(screen->format()) || place.type() > QTransform::TxTranslate) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage image = AsImage(shown_);
    for (const QRect& area : region) painter.drawImage(area, image, area);
    return;
  }
  const QPoint offset = place.map(QPoint());
  const bool wide = screen->format() != QImage::Format_RGB16;
  const QRect within = ToQt(shown_.Bounds()) & screen->rect().translated(-offset);
  // Asked once: each row asked for would be a call that checks whether the picture is shared.
  uchar* const rows = screen->bits();
  const qsizetype stride = screen->bytesPerLine();
  for (const QRect& wanted : region) {
    const QRect area = wanted & within;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const Pixel* from = shown_.Row(y) + area.left();
      uchar* line = rows + (y + offset.y()) * stride;
      const int x = area.left() + offset.x();
      if (wide) {
        WidenRow(from, reinterpret_cast<std::uint32_t*>(line) + x, area.width());
      } else {
        std::memcpy(line + x * sizeof(Pixel), from, area.width() * sizeof(Pixel));
      }
    }
  }
}

QRegion ScreenPicture::Follow(const Bitmap& picture) {
  if (picture.Size() != shown_.Size()) {
    shown_ = picture;
    return ToQt(picture.Bounds());
  }
  const int width = picture.Width();
  const int across = (width + kTileSide - 1) / kTileSide;
  std::vector<bool> tiles;
  std::vector<QRect> changed;
  for (int top = 0; top < picture.Height(); top += kTileSide) {
    const int bottom = std::min(top + kTileSide, picture.Height());
    tiles.assign(across, false);
    for (int y = top; y < bottom; ++y) {
      const Pixel* was = shown_.Row(y);
      const Pixel* is = picture.Row(y);
      if (!SpansDiffer(was, is, width)) continue;
      for (int tile = 0; tile < across; ++tile) {
        const int left = tile * kTileSide;
        if (tiles[tile]) continue;
        tiles[tile] = left + kTileSide <= width ? TileRowsDiffer(was + left, is + left)
                                                : SpansDiffer(was + left, is + left, width - left);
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
      const int right = std::min(tile * kTileSide, width);
      for (int y = top; y < bottom; ++y) {
        std::copy(picture.Row(y) + left, picture.Row(y) + right, shown_.Row(y) + left);
      }
      changed.emplace_back(left, top, right - left, bottom - top);
    }
  }
  // Band by band and left to right, as a region keeps its rectangles.
  QRegion region;
  region.setRects(changed.data(), static_cast<int>(changed.size()));
  return region;
}

}  // namespace wexa
