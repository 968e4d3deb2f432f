#include "app/storage/program_data.h"

#include <utility>

#include "app/soft_timers.h"
#include "app/storage/config_file.h"
#include "app/storage/data_file.h"
#include "app/storage/maps_file.h"
#include "app/storage/points_file.h"
#include "app/storage/route_file.h"
#include "app/storage/tile_index_file.h"
#include "app/storage/track_files.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"

namespace wexa {
namespace {

constexpr int kSaveDelayMs = 1000;

// A failed save shows a box, whose loop may meet the timer of the next one.
bool saving = false;

}  // namespace

void LoadStartupData() {
  LoadConfig();
  LoadMapsFile();
  LoadTileCache();
  LoadPointsFile();
  LoadDefaultRoute();
}

void SaveModifiedData(SaveScope scope) {
  const bool everything = scope == SaveScope::kEverything;
  if (saving && !everything) return;
  const bool was_saving = std::exchange(saving, true);
  const DiskFullToldOnce told_once;
  if (everything || StateFlags.Has(ConfigModified)) SaveConfig();
  if (everything || StateFlags.Has(MapsModified)) SaveMapsFile();
  if (everything || StateFlags2.Has(TileCacheModified)) SaveTileCache();
  const bool points = everything || StateFlags.Has(PointsModified);
  // The route file carries copies of its points.
  if (points || StateFlags.Has(RouteModified)) SaveDefaultRoute();
  if (points) SavePointsFile();
  if (!everything) SaveModifiedTrackLayers();
  saving = was_saving;
}

bool HasUnsavedData() {
  return StateFlags.Has(ConfigModified) || StateFlags.Has(MapsModified) ||
         StateFlags2.Has(TileCacheModified) || StateFlags.Has(PointsModified) ||
         StateFlags.Has(RouteModified) || HasModifiedTrackLayers();
}

void SaveSoon() {
  if (HasUnsavedData() && !IsSoftTimerArmed(MainWindow, SaveTimer)) {
    SetSoftTimer(MainWindow, SaveTimer, kSaveDelayMs);
  }
}

}  // namespace wexa
