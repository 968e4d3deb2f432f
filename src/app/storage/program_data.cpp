#include "app/storage/program_data.h"

#include "app/storage/config_file.h"
#include "app/storage/maps_file.h"
#include "app/storage/points_file.h"
#include "app/storage/route_file.h"
#include "app/storage/tile_index_file.h"
#include "core/globals/state_flags.h"

namespace wexa {

void LoadStartupData() {
  LoadConfig();
  LoadMapsFile();
  LoadTileCache();
  LoadPointsFile();
  LoadDefaultRoute();
}

void SaveModifiedData(SaveScope scope) {
  const bool everything = scope == SaveScope::kEverything;
  if (everything || StateFlags.Has(ConfigModified)) SaveConfig();
  if (everything || StateFlags.Has(MapsModified)) SaveMapsFile();
  if (everything || StateFlags2.Has(TileCacheModified)) SaveTileCache();
  const bool points = everything || StateFlags.Has(PointsModified);
  // The route file carries copies of its points.
  if (points || StateFlags.Has(RouteModified)) SaveDefaultRoute();
  if (points) SavePointsFile();
}

}  // namespace wexa
