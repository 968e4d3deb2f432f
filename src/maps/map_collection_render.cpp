/*
 * Draws the loaded maps into the caller's pixel buffer. ClearScreen marks every pixel empty, and
 * Render then offers each mesh cell to the maps in MapsToDraw, best resolution first, until no
 * empty pixel is left. SelectVisibleMaps fills that list under the guard; its shared pointers let
 * Render work without the guard.
 */
#include <algorithm>
#include <cmath>

#include "core/geo/half_turn.h"
#include "maps/map_collection.h"
#include "platform/gfx/bitmap.h"

namespace wexa {

void MapCollection::SetScreen(int width, int height, MapPixel* pixels) {
  screen_ = {width, height, pixels};
}

void MapCollection::SelectVisibleMaps(float scale, double latitude) {
  const auto view_scale = static_cast<float>(scale * std::cos(DegreesToRadians(latitude)));
  MapsToDraw.clear();

  const auto guard = GuardList();
  int maps_that_drew = 0;
  for (const auto& map : maps_) {
    if (map->MapLoadFlags.Has(MapDrewPixels)) {
      // Cleared so that the next selection counts only maps that drew since this one. Five of them
      // raise the limit to 16 + 5 = 21.
      map->MapLoadFlags.Clear(MapDrewPixels);
      ++maps_that_drew;
    }
    if (map->State() != MapState::kLoaded) continue;
    map->RateResolution(view_scale);
    MapsToDraw.push_back(map);
  }
  MaxLoadedMaps = kSpareLoadedMaps + maps_that_drew;
  std::ranges::stable_sort(MapsToDraw, {}, &RasterMap::SortKey1);
}

void MapCollection::ClearScreen(Colour colour) {
  if (screen_.Pixels == nullptr) return;
  const MapPixel empty = PackPixel(colour.red, colour.green, colour.blue) | kEmptyPixelBit;
  FillPixels(screen_.Pixels, std::ptrdiff_t{screen_.Width} * screen_.Height, empty);
}

void MapCollection::Render(const MeshCell& cell) {
  if (screen_.Pixels == nullptr) return;
  // The whole area of the cell, 1200 for 40 by 30 pixels, including any part off the screen.
  int empty_pixel_count = (cell[kBottomRight].ScreenX - cell[kTopLeft].ScreenX) *
                          (cell[kBottomRight].ScreenY - cell[kTopLeft].ScreenY);
  for (const auto& map : MapsToDraw) {
    if (empty_pixel_count <= 0) return;
    map->Render(cell, screen_, empty_pixel_count);
  }
}

}  // namespace wexa
