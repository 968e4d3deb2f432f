#pragma once

namespace wexa {

// Reads the configuration, the maps, the tile index, the points and the default route.
void LoadStartupData();

enum class SaveScope { kModified, kEverything };

// Screens never write these files themselves: they set ConfigModified, MapsModified,
// TileCacheModified, RouteModified or PointsModified, and the main window calls this afterwards.
void SaveModifiedData(SaveScope scope = SaveScope::kModified);

}  // namespace wexa
