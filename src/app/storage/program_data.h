#pragma once

namespace wexa {

// Reads the configuration, the maps, the tile index, the points and the default route.
void LoadStartupData();

enum class SaveScope { kModified, kEverything };

// Screens never write these files themselves: they set ConfigModified, MapsModified,
// TileCacheModified, RouteModified or PointsModified, or mark a track layer, and the main window
// calls this afterwards. With kModified it also rewrites the marked track layers; the shutdown
// saves every layer after kEverything. A call made while a save is under way returns at once.
void SaveModifiedData(SaveScope scope = SaveScope::kModified);

// True while a change waits for SaveModifiedData.
bool HasUnsavedData();

// For the screens, which leave the map's save waiting until they close: when a change waits, the
// main window's SaveTimer runs SaveModifiedData within a second, whatever dialog is open then. Any
// thread.
void SaveSoon();

}  // namespace wexa
