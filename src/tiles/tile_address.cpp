/*
 * Converts between degrees and fractions of the Web Mercator square, and derives a tile's corners
 * from them. The two latitude functions count from opposite edges, so one inverts the other only
 * after subtraction from 1.
 */
#include "tiles/tile_address.h"

#include <cmath>

#include "core/geo/half_turn.h"
#include "tiles/tile_sources.h"

namespace wexa {

double MercatorFromLatitude(double latitude) {
  return 0.5 + std::atanh(std::sin(DegreesToRadians(latitude))) / (2 * kPi);
}

double LatitudeFromMercator(double from_north) {
  return -RadiansToDegrees(std::asin(std::tanh(kPi * (2 * from_north - 1))));
}

double NormalisedFromLongitude(double longitude) { return longitude / 360 + 0.5; }

double LongitudeFromNormalised(double from_west) { return (from_west - 0.5) * 360; }

bool TileAddress::IsValid() const {
  // The level is checked before TilesPerSide shifts by it; level 0 would shift by -1.
  return IsTileSource(Source) && Level >= 1 && Level <= kFinestTileLevel && X >= 0 &&
         X < TilesPerSide() && Y >= 0 && Y < TilesPerSide();
}

MapCorners TileAddress::Corners() const {
  // A double, so that the divisions below keep their fractions.
  const double side = TilesPerSide();
  const double north = LatitudeFromMercator(RowFromNorth() / side);
  const double south = LatitudeFromMercator((RowFromNorth() + 1) / side);
  const double west = LongitudeFromNormalised(X / side);
  const double east = LongitudeFromNormalised((X + 1) / side);
  return {{{north, west}, {north, east}, {south, west}, {south, east}}};
}

}  // namespace wexa
