#pragma once

#include <QColor>
#include <QImage>

#include "platform/gfx/picture.h"

// Private to the platform layer: Qt's views of our pictures. None of them copies the pixels.
namespace wexa {

inline QImage AsImage(Bitmap& bitmap) {
  return {reinterpret_cast<uchar*>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(),
          bitmap.Width() * qsizetype{sizeof(Pixel)}, QImage::Format_RGB16};
}

inline QImage AsImage(const Bitmap& bitmap) {
  return {reinterpret_cast<const uchar*>(bitmap.Row(0)), bitmap.Width(), bitmap.Height(),
          bitmap.Width() * qsizetype{sizeof(Pixel)}, QImage::Format_RGB16};
}

inline QImage AsImage(const Picture& picture) {
  return {reinterpret_cast<const uchar*>(picture.pixels.data()), picture.size.width,
          picture.size.height, QImage::Format_ARGB32_Premultiplied};
}

inline QColor ToQt(Colour colour) { return {colour.red, colour.green, colour.blue}; }

}  // namespace wexa
