#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "core/flags.h"
#include "core/records/line_read.h"
#include "tiles/net_tile.h"
#include "tiles/tile_walk.h"

namespace wexa {

class BufferedFile;
class MapView;

enum DownloadFlag : std::uint32_t {
  DownloadMaps = 0x1,
  DownloadTemplates = 0x2,
};

enum NetManagerFlag : std::uint32_t {
  NetErrorStop = 0x1,      // there was no connection: nothing is fetched until a restart
  TemplatesUpdated = 0x4,  // the template update has been tried in this run
};

// Owns every internet tile, decides which one to fetch next and shows the tiles as maps of the
// view.
//
// An operation takes the locks that it needs: the manager's own, which a download holds, and then
// the map collection's. The caller holds neither.
class NetMapManager {
 public:
  explicit NetMapManager(MapView& view);

  // Tile thread. Fetches at most one missing tile for a view at that position, in degrees, and
  // scale. True when there was nothing to fetch although downloading is on.
  bool Update(double latitude, double longitude, float scale, bool finer_centre);
  // Tile thread. Downloads one tile again that is older than ValidityDays.
  void RefreshExpired();

  // UI thread. Switches downloading on, clears NetErrorStop and lets failed tiles be tried again.
  void Restart();
  // UI thread. Ends the transfer under way, and every later one until ClearAbort.
  void Abort();
  void ClearAbort();

  // UI thread. Deletes every tile, with its map and its file. The folder changes when one is given.
  void SetCacheFolder(std::optional<std::wstring_view> folder);

  // UI thread. Deletes the tiles whose maps were removed, with their files. During a download it
  // leaves that to the tile thread's next turn.
  void DeleteRemovedTiles();

  // UI thread, before the tile thread starts. Takes the tile files of the cache folder that the
  // list lacks as ready tiles, and gives their number: a run may end between a download and the
  // save of the index.
  int AdoptCachedTiles();

  // Called on any thread once the tile index on disk lags behind the list, which sets
  // TileCacheModified: a tile was fetched, refreshed or deleted.
  std::function<void()> IndexChanged;

  // The tile index, on the UI thread. Reading takes every line that `next_line` hands out, before
  // the tile thread starts, and tells `judged` what it made of each. Writing never waits for a
  // download.
  void ReadRecords(const std::function<std::optional<std::string_view>()>& next_line,
                   const std::function<void(LineRead)>& judged);
  void WriteRecords(BufferedFile& file) const;

  bool IsSourceActive(int source) const;

  AtomicFlags<NetManagerFlag> NetManagerFlags;
  AtomicFlags<DownloadFlag> DownloadFlags{DownloadTemplates};
  std::atomic<int> ActiveSources = 1 << 3 | 1 << 6 | 1 << 10;  // a bit for each source on offer
  std::atomic<int> DisplayedSource = 6;
  std::atomic<int> ValidityDays = kDefaultValidityDays;
  std::atomic<int> TileLimit = 2000;  // of ready tiles; the one drawn longest ago makes room

 private:
  static constexpr int kDefaultValidityDays = 60;

  std::stop_token AbortToken() const;
  const NetTile* FindTile(const TileAddress& address) const;
  HttpRequestStatus FetchTile(const TileAddress& address);
  bool DownloadTile(NetTile& tile);
  void RefreshTile(NetTile& tile);
  void UpdateTemplates();

  void RegisterTile(NetTile& tile, bool enabled);  // under the map lock
  void MarkIndexChanged() const;
  void AddTile(NetTile tile);
  void Trim();
  void DeleteTile(std::size_t index);
  void DeleteTilesIf(bool (*doomed)(const NetTile&));
  std::int64_t CachedBytes() const;
  void PublishCounts() const;

  LineRead ReadRecord(std::string_view line);
  LineRead ReadSettingsRecord(std::string_view fields);
  LineRead ReadTileRecord(std::string_view fields);

  MapView& view_;

  std::mutex NetBusy;
  TileWalk walk_;

  // Changing the tiles takes both `NetBusy` and this, so either will do for reading them.
  mutable std::mutex TileListLock;
  std::vector<NetTile> tiles_;

  mutable std::mutex abort_lock_;
  std::stop_source NetAbort;
};

// The main window's manager; null before it is made and after it is destroyed.
inline NetMapManager* MainNetMapManager = nullptr;

}  // namespace wexa
