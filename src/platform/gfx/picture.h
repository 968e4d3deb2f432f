#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace wexa {

// A small picture in full colour with transparency: an icon, a button face, the logo.
struct Picture {
  PixelSize size;
  std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB, rows from the top down

  bool IsEmpty() const { return pixels.empty(); }
  // The whole picture, smoothly stretched.
  Picture Scaled(PixelSize new_size) const;
  // A copy in which the pixels of colour `mask` are transparent.
  Picture Masked(Colour mask) const;
};

// From the bytes of a PNG or BMP file. Nothing when they are neither, damaged or absurdly large.
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes);

// A picture linked into the program, such as "pictures/logo.png". Empty when there is none.
Picture EmbeddedPicture(std::string_view name);

// A PNG or BMP file, by its device path.
std::optional<Picture> LoadPictureFile(std::wstring_view path);

Picture ToPicture(const Bitmap& bitmap);

// The bytes of a PNG file that shows `bitmap`.
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace wexa
