#include "platform/ui/qt/screen_picture.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cstdint>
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

bool SpansDiffer(const Pixel* was, const Pixel* is, int width) {
  return std::memcmp(was, is, static_cast<std::size_t>(width) * sizeof(Pixel)) != 0;
}

// The picture is compared in bands of rows, and in squares across each band; what a square hands
// on is the box of the pixels that changed in it, so that a line that moves by a pixel hands on two
// rows or two columns rather than whole squares.
constexpr int kTileSide = 16;
using Word = std::uint64_t;
constexpr int kWordPixels = sizeof(Word) / sizeof(Pixel);
// Half a square's row, compared in one step where the machine has vectors.
using HalfRow = Word __attribute__((vector_size(16)));
constexpr int kHalfPixels = sizeof(HalfRow) / sizeof(Pixel);
static_assert(kTileSide == 2 * kHalfPixels);

// What handing on a rectangle costs, in lines of memory: each of its rows is read from the 16-bit
// picture and written into the 32-bit one a line at a time, whatever its width, and a rectangle
// costs about as much as kRectangleLines more, as a request of its own to the display and a step
// in every region that carries it. Two boxes whose rows share lines are cheaper as one.
constexpr int kLineBytes = 64;
constexpr int kRectangleLines = 10;

std::int64_t Cost(int width, int height) {
  constexpr int kPixelBytes = sizeof(Pixel) + sizeof(std::uint32_t);
  return kRectangleLines + std::int64_t{height} * (2 + width * kPixelBytes / kLineBytes);
}

// What changed in one square over the rows of its band.
struct TileChange {
  HalfRow left{};  // the bits that differ, gathered over the rows
  HalfRow right{};
  std::uint32_t rows = 0;  // one bit a row of the band, from its top

  // The bits of the square's pixel `x`, where its word holds it.
  static int ShiftOf(int x) {
    const int lane = std::endian::native == std::endian::little ? x % kWordPixels
                                                                : kWordPixels - 1 - x % kWordPixels;
    return lane * 16;
  }
  Word WordOf(int x) const {
    const HalfRow& half = x < kHalfPixels ? left : right;
    return half[x % kHalfPixels / kWordPixels];
  }
  void MarkColumn(int x) {
    HalfRow& half = x < kHalfPixels ? left : right;
    half[x % kHalfPixels / kWordPixels] |= Word{0xFFFF} << ShiftOf(x);
  }

  // Which of the square's columns changed in some row, one bit each.
  std::uint32_t Columns() const {
    std::uint32_t columns = 0;
    for (int x = 0; x < kTileSide; ++x) {
      if ((WordOf(x) >> ShiftOf(x) & 0xFFFF) != 0) columns |= 1U << x;
    }
    return columns;
  }
};

HalfRow LoadHalf(const Pixel* pixels) {
  HalfRow half;
  std::memcpy(&half, pixels, sizeof half);
  return half;
}

// Compares a whole square's row and, where it differs, takes the new one, in one pass over both.
void FollowTileRow(Pixel* was, const Pixel* is, TileChange& change, int row) {
  const HalfRow left = LoadHalf(is);
  const HalfRow right = LoadHalf(is + kHalfPixels);
  const HalfRow left_differs = LoadHalf(was) ^ left;
  const HalfRow right_differs = LoadHalf(was + kHalfPixels) ^ right;
  const HalfRow any = left_differs | right_differs;
  if ((any[0] | any[1]) == 0) return;
  change.left |= left_differs;
  change.right |= right_differs;
  std::memcpy(was, &left, sizeof left);
  std::memcpy(was + kHalfPixels, &right, sizeof right);
  change.rows |= 1U << row;
}

// The last square, when the width is not a whole number of them: pixel by pixel.
void FollowPartialRow(Pixel* was, const Pixel* is, int count, TileChange& change, int row) {
  for (int x = 0; x < count; ++x) {
    if (was[x] == is[x]) continue;
    was[x] = is[x];
    change.MarkColumn(x);
    change.rows |= 1U << row;
  }
}

// A box of a band: what changed in a square, or in neighbouring ones.
struct Piece {
  int left, right, top, bottom;  // right and bottom exclusive
};

// The rectangles of one band as a region keeps them: the band is cut where a piece begins or ends,
// and within each cut the pieces that cover it lie side by side, at the cut's height.
struct BandRects {
  std::vector<QRect> rects;
  std::int64_t cost = 0;

  // Pieces lie within a band whose top is `band_top`.
  void Cut(const std::vector<Piece>& pieces, int band_top) {
    rects.clear();
    cost = 0;
    std::uint32_t edges = 0;
    for (const Piece& piece : pieces) {
      edges |= 1U << (piece.top - band_top) | 1U << (piece.bottom - band_top);
    }
    for (int top = std::countr_zero(edges); edges &= edges - 1, edges != 0;) {
      const int next = std::countr_zero(edges);
      const int height = next - top;
      const std::size_t first = rects.size();
      for (const Piece& piece : pieces) {
        if (piece.top - band_top > top || piece.bottom - band_top < next) continue;
        const int width = piece.right - piece.left;
        if (rects.size() > first && Cost(piece.right - rects.back().left(), height) <
                                        Cost(rects.back().width(), height) + Cost(width, height)) {
          rects.back().setRight(piece.right - 1);
        } else {
          rects.emplace_back(piece.left, band_top + top, width, height);
        }
      }
      top = next;
    }
    for (const QRect& rect : rects) cost += Cost(rect.width(), rect.height());
  }
};

// Gathers the bands' rectangles in the order a region keeps them, band under band and each from
// the left; a band whose rectangles stand right under those of the band above, at the same
// places across, lengthens them instead.
class BandedRects {
 public:
  void Add(const std::vector<Piece>& pieces, int band_top) {
    if (pieces.empty()) return;
    exact_.Cut(pieces, band_top);
    // Cut where each piece ends, a band may hold many short rectangles; at one height, it holds
    // a few taller ones. The cheaper is handed on.
    const BandRects* chosen = &exact_;
    int top = pieces.front().top;
    int bottom = pieces.front().bottom;
    for (const Piece& piece : pieces) {
      top = std::min(top, piece.top);
      bottom = std::max(bottom, piece.bottom);
    }
    if (std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
          return piece.top != top || piece.bottom != bottom;
        })) {
      level_.clear();
      for (Piece piece : pieces) {
        piece.top = top;
        piece.bottom = bottom;
        level_.push_back(piece);
      }
      levelled_.Cut(level_, band_top);
      if (levelled_.cost < exact_.cost) chosen = &levelled_;
    }
    for (const QRect& rect : chosen->rects) Append(rect);
    EndCut();
  }

  std::vector<QRect>& Rects() {
    EndCut();
    return rects_;
  }

 private:
  // Rectangles of one height come in a row; a new height begins a new cut.
  void Append(const QRect& rect) {
    if (rects_.size() > cut_first_ && rects_.back().top() != rect.top()) EndCut();
    rects_.push_back(rect);
  }

  // Joins the last cut to the one before it when it continues it.
  void EndCut() {
    const std::size_t count = rects_.size() - cut_first_;
    if (count == 0) return;
    if (count == above_count_ && rects_[above_first_].bottom() + 1 == rects_[cut_first_].top() &&
        std::equal(rects_.begin() + cut_first_, rects_.end(), rects_.begin() + above_first_,
                   [](const QRect& rect, const QRect& above) {
                     return rect.left() == above.left() && rect.right() == above.right();
                   })) {
      const int bottom = rects_.back().bottom();
      for (std::size_t rect = above_first_; rect < cut_first_; ++rect) {
        rects_[rect].setBottom(bottom);
      }
      rects_.resize(cut_first_);
      return;
    }
    above_first_ = cut_first_;
    above_count_ = count;
    cut_first_ = rects_.size();
  }

  std::vector<QRect> rects_;
  std::size_t cut_first_ = 0;
  std::size_t above_first_ = 0;
  std::size_t above_count_ = 0;
  BandRects exact_;
  BandRects levelled_;
  std::vector<Piece> level_;
};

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
  // Row by row across each band of the region (its rectangles share their top and bottom) rather
  // than rectangle by rectangle, so that both pictures are walked forwards: down the narrow
  // rectangles of a band one by one, each row would be a line of memory fetched anew.
  for (const QRect* band = region.begin(); band != region.end();) {
    const QRect* const band_end = std::find_if(
        band, region.end(), [&](const QRect& rect) { return rect.top() != band->top(); });
    const int top = std::max(band->top(), within.top());
    const int bottom = std::min(band->bottom(), within.bottom());
    for (int y = top; y <= bottom; ++y) {
      const Pixel* from = shown_.Row(y);
      uchar* line = rows + (y + offset.y()) * stride;
      for (const QRect* wanted = band; wanted != band_end; ++wanted) {
        const int left = std::max(wanted->left(), within.left());
        const int count = std::min(wanted->right(), within.right()) + 1 - left;
        if (count <= 0) continue;
        const int x = left + offset.x();
        if (wide) {
          WidenRow(from + left, reinterpret_cast<std::uint32_t*>(line) + x, count);
        } else {
          std::memcpy(line + x * sizeof(Pixel), from + left, count * sizeof(Pixel));
        }
      }
    }
    band = band_end;
  }
}

QRegion ScreenPicture::Follow(const Bitmap& picture) {
  if (picture.Size() != shown_.Size()) {
    shown_ = picture;
    return ToQt(picture.Bounds());
  }
  const int width = picture.Width();
  const int whole = width / kTileSide;
  const int across = (width + kTileSide - 1) / kTileSide;
  std::vector<TileChange> tiles(across);
  std::vector<Piece> pieces;
  BandedRects banded;
  for (int top = 0; top < picture.Height(); top += kTileSide) {
    const int bottom = std::min(top + kTileSide, picture.Height());
    std::fill(tiles.begin(), tiles.end(), TileChange());
    for (int y = top; y < bottom; ++y) {
      Pixel* was = shown_.Row(y);
      const Pixel* is = picture.Row(y);
      if (!SpansDiffer(was, is, width)) continue;
      for (int tile = 0; tile < whole; ++tile) {
        FollowTileRow(was + tile * kTileSide, is + tile * kTileSide, tiles[tile], y - top);
      }
      if (whole < across) {
        const int left = whole * kTileSide;
        FollowPartialRow(was + left, is + left, width - left, tiles[whole], y - top);
      }
    }
    pieces.clear();
    for (int tile = 0; tile < across; ++tile) {
      const TileChange& change = tiles[tile];
      if (change.rows == 0) continue;
      const int left = tile * kTileSide;
      const std::uint32_t columns = change.Columns();
      pieces.push_back({left + std::countr_zero(columns),
                        left + static_cast<int>(std::bit_width(columns)),
                        top + std::countr_zero(change.rows),
                        top + static_cast<int>(std::bit_width(change.rows))});
    }
    banded.Add(pieces, top);
  }
  std::vector<QRect>& changed = banded.Rects();
  QRegion region;
  region.setRects(changed.data(), static_cast<int>(changed.size()));
  return region;
}

}  // namespace wexa
