#include "core/drawing/images.h"

namespace wexa {

ImageList BuildImageList(int size, std::initializer_list<std::string_view> picture_names) {
  ImageList images(size);
  for (const std::string_view name : picture_names) images.Add(EmbeddedPicture(name));
  return images;
}

}  // namespace wexa
