/*
 * Builds the text of a calibration file that ties the four corners of a square image to map
 * coordinates.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/text/format.h"

namespace wexa {

// In degrees, or in UTM metres.
struct MapEdges {
  double west;
  double south;
  double east;
  double north;
};

// The OziExplorer calibration file of a square image.
inline std::string OziCalibration(std::string_view image, int side, const MapEdges& edges) {
  std::string text = Sprintf(
      "OziExplorer Map Data File Version 2.2\r\n%s\r\nC:\\Scans\\%s\r\n"
      "MMPNUM,4\r\n",
      image, image);
  // The corners run clockwise from the top left. With a side of 100, corner 3 is pixel 100,100 and
  // takes the east and south edges.
  for (int corner = 1; corner <= 4; ++corner) {
    const bool right = corner == 2 || corner == 3;
    const bool bottom = corner > 2;
    text += Sprintf("MMPXY,%d,%d,%d\r\nMMPLL,%d,%.7f,%.7f\r\n", corner, right ? side : 0,
                    bottom ? side : 0, corner, right ? edges.east : edges.west,
                    bottom ? edges.south : edges.north);
  }
  return text + Sprintf("IWH,Map Image Width/Height,%d,%d\r\n", side, side);
}

}  // namespace wexa
