#pragma once

#include <array>

#include "maps/raster/colour_mode.h"

namespace wexa {

// A screen pixel whose position on the globe, in degrees, is known.
struct MeshPoint {
  int ScreenX = 0;
  int ScreenY = 0;
  double Latitude = 0;
  double Longitude = 0;
};

// An upright rectangle of the screen: top-left, top-right, bottom-left, bottom-right. Its right and
// bottom edges are exclusive. The rotation of the view lies entirely in the corners' positions.
using MeshCell = std::array<MeshPoint, 4>;

// The pixels that the maps render into: top row first, each row directly after the previous one.
struct ScreenBuffer {
  int Width = 0;
  int Height = 0;
  MapPixel* Pixels = nullptr;
};

}  // namespace wexa
