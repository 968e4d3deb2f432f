#pragma once

#include "maps/calibration/calibration.h"

namespace wexa {

// Web Mercator, as fractions of the world's square. Angles are in degrees.
double MercatorFromLatitude(double latitude);  // counted from the south
double LatitudeFromMercator(double from_north);
double NormalisedFromLongitude(double longitude);
double LongitudeFromNormalised(double from_west);

inline constexpr int kTileSide = 256;  // pixels

// 1 shows the world as one tile, and each level doubles the tiles of a side.
using TileLevel = int;
inline constexpr TileLevel kFinestTileLevel = 21;

struct TileAddress {
  int X = 0;  // column, from longitude -180
  int Y = 0;  // row, from the south
  TileLevel Level = 1;
  int Source = 0;

  // A known source and level, and a place within the world. The rest needs a valid address.
  bool IsValid() const;
  int TilesPerSide() const { return 1 << (Level - 1); }
  int RowFromNorth() const { return TilesPerSide() - Y - 1; }
  MapCorners Corners() const;

  bool operator==(const TileAddress&) const = default;
};

}  // namespace wexa
