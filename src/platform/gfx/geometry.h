#pragma once

namespace wexa {

// Pixels; y grows downwards.
struct PixelPoint {
  int x = 0;
  int y = 0;

  constexpr PixelPoint operator+(PixelPoint other) const { return {x + other.x, y + other.y}; }
  constexpr PixelPoint operator-(PixelPoint other) const { return {x - other.x, y - other.y}; }
  constexpr bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelSize&) const = default;
};

// The right and bottom edges lie outside the rectangle.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr PixelRect At(PixelPoint corner, PixelSize size) {
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr PixelSize Size() const { return {Width(), Height()}; }
  constexpr PixelPoint TopLeft() const { return {left, top}; }
  constexpr PixelPoint Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

  constexpr bool Contains(PixelPoint point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  // As Contains, with the right and bottom edges counted in.
  constexpr bool Touches(PixelPoint point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  }

  constexpr PixelRect Moved(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  // A negative margin shrinks.
  constexpr PixelRect Grown(int margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
  }
  // Empty when the two do not overlap.
  constexpr PixelRect Intersection(const PixelRect& other) const {
    return {left > other.left ? left : other.left, top > other.top ? top : other.top,
            right < other.right ? right : other.right,
            bottom < other.bottom ? bottom : other.bottom};
  }

  constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace wexa
