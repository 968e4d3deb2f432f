/*
 * Loads the program's files at start-up and later saves those whose modified flag is set. Each
 * file's own save function clears its flag and sets it again on failure, so the flags alone tell
 * what is still to be written. After a failure the soft timer is armed again until a save of the
 * modified data succeeds.
 */
#include "app/storage/program_data.h"

#include <optional>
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
bool retrying = false;

}  // namespace

void LoadStartupData(const std::function<void()>& after_config) {
  LoadConfig();
  if (after_config) after_config();
  LoadMapsFile();
  LoadTileCache();
  LoadPointsFile();
  LoadDefaultRoute();
}

bool SaveModifiedData(SaveScope scope) {
  const bool everything = scope == SaveScope::kEverything;
  // The marks stay set for a later call; true says here only that nothing failed. kEverything goes
  // on even inside another save.
  if (saving && !everything) return true;
  // The former value is put back at the end, so that a nested call does not end the outer one's
  // guard.
  const bool was_saving = std::exchange(saving, true);
  const DiskFullToldOnce told_once;
  std::optional<SaveFailuresTold> told;
  // A retry stays silent, but a save of everything tells its failures even while retries are
  // pending.
  if (retrying && !everything) told.emplace();
  bool saved = true;
  // The save stands left of && so that it runs even when an earlier file has failed.
  if (everything || StateFlags.Has(ConfigModified)) saved = SaveConfig() && saved;
  if (everything || StateFlags.Has(MapsModified)) saved = SaveMapsFile() && saved;
  if (everything || StateFlags2.Has(TileCacheModified)) saved = SaveTileCache() && saved;
  const bool points = everything || StateFlags.Has(PointsModified);
  // The route file carries copies of its points.
  if (points || StateFlags.Has(RouteModified)) saved = SaveDefaultRoute() && saved;
  if (points) saved = SavePointsFile() && saved;
  if (!everything) saved = SaveModifiedTrackLayers() && saved;
  saving = was_saving;
  if (!everything) {
    retrying = !saved;
    if (retrying) SetSoftTimer(MainWindow, SaveTimer, kSaveDelayMs);
  }
  return saved;
}

bool IsSaveRetryPending() { return retrying; }

bool HasUnsavedChanges() {
  return StateFlags.Has(ConfigModified) || StateFlags.Has(MapsModified) ||
         StateFlags.Has(PointsModified) || StateFlags.Has(RouteModified) ||
         HasModifiedTrackLayers();
}

bool HasUnsavedData() { return HasUnsavedChanges() || StateFlags2.Has(TileCacheModified); }

void SaveSoon() {
  // A timer already armed is left to run, so changes made within that second join the save that is
  // due.
  if (HasUnsavedData() && !IsSoftTimerArmed(MainWindow, SaveTimer)) {
    SetSoftTimer(MainWindow, SaveTimer, kSaveDelayMs);
  }
}

}  // namespace wexa
