#pragma once

#include <memory>

namespace wexa {

class RasterMap;

// What the map dialog edits, also when a long press reopens it. Without a map, or with one that has
// been removed or is an internet tile, it makes a new one.
inline std::weak_ptr<RasterMap> EditedMap;

// The name, image and corners of EditedMap. True when it was left for the map, to test them.
bool RunMapDialog();

}  // namespace wexa
