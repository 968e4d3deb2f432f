#pragma once

#include <optional>
#include <vector>

#include "platform/gfx/picture.h"

namespace wexa {

// Square pictures of one size, known by their index: for trees and Canvas::DrawImage.
class ImageList {
 public:
  ImageList() = default;
  explicit ImageList(int side) : side_(side) {}

  // Stretches the picture to the list's size and returns its index. Pixels of the `mask` colour
  // become transparent; those that already are stay so.
  int Add(const Picture& picture, std::optional<Colour> mask = std::nullopt);
  int Add(const Bitmap& bitmap, std::optional<Colour> mask = std::nullopt);

  int Side() const { return side_; }
  int Count() const { return static_cast<int>(images_.size()); }
  // Null for an index outside the list.
  const Picture* Find(int index) const;

 private:
  int side_ = 0;
  std::vector<Picture> images_;
};

}  // namespace wexa
