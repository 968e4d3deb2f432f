#pragma once

#include <functional>

namespace wexa {

// Reads the configuration, the maps, the tile index, the points and the default route, in this
// order. `after_config` runs between the first and the rest: the start-up opens the receiver there,
// as soon as the settings that name it are known.
void LoadStartupData(const std::function<void()>& after_config = {});

enum class SaveScope { kModified, kEverything };

// Screens and commands never write these files themselves: they set ConfigModified, MapsModified,
// TileCacheModified, RouteModified or PointsModified, or mark a track layer, and the main window
// calls this after the event that made the change, or at its SaveTimer. With kModified it also
// rewrites the marked track layers; the shutdown saves every layer after kEverything. A file that
// cannot be written keeps its mark, and the SaveTimer tries again a second later without telling
// the failure again, until everything is written. False when something was not. A call made while
// a save is under way returns at once.
bool SaveModifiedData(SaveScope scope = SaveScope::kModified);

// From a save that failed until one that wrote everything: the SaveTimer alone saves meanwhile.
bool IsSaveRetryPending();

// True while a change waits for SaveModifiedData.
bool HasUnsavedData();

// The same, but for the tile index, which the tile thread marks after each tile: a save after each
// would be a save after each paint. It waits for the SaveTimer, which gathers a second of tiles.
bool HasUnsavedChanges();

// For the screens, which leave the map's save waiting until they close, and for the tile thread:
// when a change waits, the main window's SaveTimer runs SaveModifiedData within a second, whatever
// dialog is open then. Any thread.
void SaveSoon();

}  // namespace wexa
