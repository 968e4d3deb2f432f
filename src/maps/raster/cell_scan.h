#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "maps/calibration/calibration.h"
#include "maps/raster/map_memory.h"
#include "maps/raster/mesh_cell.h"

namespace wexa {

class MapImage;

// A place on a map image in 1/64 pixel; y grows upward.
struct FixedPosition {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// Where the corners of a mesh cell fall on an image, indexed by MapCorner.
using CellFootprint = std::array<FixedPosition, 4>;

// None when the cell clearly misses the image, cannot be placed on it or dwarfs it.
std::optional<CellFootprint> PlaceCell(const MeshCell& cell, const Calibration& calibration,
                                       MapImageSize size);

// Gives each empty pixel of the cell the image pixel under it, interpolating bilinearly between the
// corners, and returns how many it filled. It stops after the row that makes that `wanted`. The
// part of a cell that lies outside the screen is left out.
int FillPixels(const MapImage& image, const CellFootprint& footprint, const MeshCell& cell,
               const ScreenBuffer& screen, int wanted);

}  // namespace wexa
