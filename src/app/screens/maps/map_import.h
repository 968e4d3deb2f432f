#pragma once

#include <optional>

#include "maps/raster_map.h"

// Maps from OziExplorer calibration files. Both let the user pick, starting at BmpPath.
namespace wexa {

// Adds a map for each calibration file of a folder whose image is not in the list yet.
void ImportMapFolder();

// The name, image and corners that one file gives. Nothing when cancelled or, after a box, when the
// file is of no use.
std::optional<MapSettings> ImportMapCalibration();

}  // namespace wexa
