#include "platform/gfx/image_list.h"

namespace wexa {

int ImageList::Add(const Picture& picture, std::optional<Colour> mask) {
  // Masking comes first, or scaling would leave a fringe of the mask colour.
  images_.push_back((mask ? picture.Masked(*mask) : picture).Scaled({side_, side_}));
  return Count() - 1;
}

int ImageList::Add(const Bitmap& bitmap, std::optional<Colour> mask) {
  if (mask) mask = ToColour(ToPixel(*mask));
  return Add(ToPicture(bitmap), mask);
}

const Picture* ImageList::Find(int index) const {
  return index >= 0 && index < Count() ? &images_[index] : nullptr;
}

}  // namespace wexa
