#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/image_list.h"

namespace wexa {

class Point;

struct PointIconEntry {
  std::wstring Name;
  int Image = 0;  // in PointIconImages
};

// The icons that a point can have. A point's IconIndex is a row of the table; 0 means none.
struct PointIcons {
  // Row 0 is the built-in "*"; the others are sorted by name. Empty until loaded.
  std::vector<PointIconEntry> PointIconTable;
  ImageList PointIconImages;

  // Takes every .bmp file of the folder, scaled to `side` pixels.
  void Load(std::wstring_view folder, int side);
  // Sets the point's IconIndex from its IconName, which is cleared when it names no icon.
  void Resolve(Point& point) const;
};

}  // namespace wexa
