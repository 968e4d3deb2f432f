#pragma once

#include "core/drawing/images.h"
#include "core/globals/screen_factor.h"
#include "platform/gfx/image_list.h"

namespace wexa {

inline constexpr int kPointImage = 0;
inline constexpr int kTargetImage = 3;

// For the trees of points, route steps and addresses.
inline ImageList PointTreeImages() {
  return BuildImageList(16 * ScreenFactor,
                        {"pictures/tree_point.png", "pictures/tree_point_alert.png",
                         "pictures/tree_point_group.png", "pictures/tree_point_target.png"});
}

}  // namespace wexa
