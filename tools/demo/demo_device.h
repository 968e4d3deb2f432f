#pragma once

#include <string>

#include "platform/gfx/bitmap.h"
#include "receiver/walk.h"

namespace wexa {
class MapView;
}

namespace wexa::demo {

// How long the walker has been on the way when the program starts.
inline constexpr int kHeadStartSeconds = 600;

// Fills the device folder with `map`, calibrated as the landscape, its landmarks as points, the
// track walked so far, and a configuration that reads the receiver at `receiver_path`.
bool FurnishDevice(const std::string& receiver_path, const Bitmap& map);

// Adds the first `seconds` of `walk` to the live track, one fix a second, the last one now.
void AddWalkSoFar(MapView& view, const Walk& walk, int seconds);

}  // namespace wexa::demo
