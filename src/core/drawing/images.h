#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/gfx/image_list.h"
#include "platform/gfx/picture.h"

namespace wexa {

// The program's own pictures ("pictures/group.png") as squares of `size`, indexed in this order.
ImageList BuildImageList(int size, std::initializer_list<std::string_view> picture_names);

}  // namespace wexa
