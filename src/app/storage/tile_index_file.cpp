#include "app/storage/tile_index_file.h"

#include "app/settings/folders.h"
#include "app/storage/data_file.h"
#include "core/drawing/busy_banner.h"
#include "core/globals/state_flags.h"
#include "platform/ui/screen.h"
#include "tiles/net_map_manager.h"

namespace wexa {
namespace {

std::wstring TileIndexPath() { return ProgramFile(L"WexaVelmora.net"); }

}  // namespace

void LoadTileCache() {
  const BusyBanner banner(L"Loading cache...");
  const WaitCursor cursor;
  DataFileReader reader(TileIndexPath());
  if (reader.IsOpen()) {
    MainNetMapManager->ReadRecords([&] { return reader.NextLine(); },
                                   [&](LineRead read) { reader.Judge(read); });
  }
  SetAsideIfUnread(TileIndexPath(), reader.Outcome());
  StateFlags2.Clear(TileCacheModified);
  // Tiles fetched just before a kill are on disk, not yet in the index.
  if (MainNetMapManager->AdoptCachedTiles() > 0) StateFlags2.Set(TileCacheModified);
}

bool SaveTileCache() {
  // Cleared first: a tile that the tile thread adds meanwhile marks the index again.
  StateFlags2.Clear(TileCacheModified);
  const WriteResult result = SaveDataFile(
      TileIndexPath(), BufferedFile::kWriteText, {L"Saving cache...", kUnableToSaveConfig},
      [](BufferedFile& file) { MainNetMapManager->WriteRecords(file); });
  if (result == WriteResult::kWritten) return true;
  StateFlags2.Set(TileCacheModified);
  return false;
}

}  // namespace wexa
