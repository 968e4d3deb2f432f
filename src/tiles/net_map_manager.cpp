/*
 * Keeps the list of downloaded tiles in step with the map collection, the cached files and the
 * published counters. Single tiles leave through DeleteTile(), which updates all of these;
 * SetCacheFolder() empties everything at once. Where locks nest, NetBusy is taken first, then the
 * map lock, then TileListLock, which is held just while the list itself changes. Keep that order,
 * or two threads can block each other.
 */
#include "tiles/net_map_manager.h"

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "mapview/statistics/tile_counters.h"
#include "platform/system/file_system.h"
#include "platform/ui/screen.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

// IsReady() is asked first because Map is used only on ready tiles.
bool HasLostItsMap(const NetTile& tile) { return tile.IsReady() && tile.Map->IsRemoved(); }

}  // namespace

NetMapManager::NetMapManager(MapView& view) : view_(view) {}

void NetMapManager::Restart() {
  const std::lock_guard busy(NetBusy);
  DownloadFlags.Set(DownloadMaps);
  NetManagerFlags.Clear(NetErrorStop);
  walk_.Restart();
  DeleteTilesIf([](const NetTile& tile) { return !tile.IsReady(); });
}

void NetMapManager::Abort() {
  // Abort(), ClearAbort() and AbortToken() may run on different threads, and replacing a stop
  // source while another thread uses it would be a data race.
  const std::lock_guard lock(abort_lock_);
  NetAbort.request_stop();
}

void NetMapManager::ClearAbort() {
  const std::lock_guard lock(abort_lock_);
  // A new source replaces the old one. Tokens handed out earlier stay tied to the old one, so
  // transfers that were told to stop remain stopped.
  NetAbort = {};
}

std::stop_token NetMapManager::AbortToken() const {
  const std::lock_guard lock(abort_lock_);
  return NetAbort.get_token();
}

void NetMapManager::SetCacheFolder(std::optional<std::wstring_view> folder) {
  const WaitCursor wait_cursor;
  const std::lock_guard busy(NetBusy);
  const MapEditLock map_lock(view_.Maps);
  view_.Maps.RemoveInternetTiles();
  {
    const std::lock_guard lock(TileListLock);
    tiles_.clear();
  }
  DeleteCachedTiles();
  // Without a folder the present one stays, and the call just empties the cache.
  if (folder) TileCacheFolder = *folder;
  walk_.Restart();
  PublishCounts();
}

void NetMapManager::DeleteRemovedTiles() {
  // Does not wait: if NetBusy is held, the tiles stay listed with their maps marked, and a later
  // call or Trim() finds them.
  const std::unique_lock busy(NetBusy, std::try_to_lock);
  if (busy) DeleteTilesIf(HasLostItsMap);
}

bool NetMapManager::IsSourceActive(int source) const {
  // With ActiveSources 5, binary 101, sources 0 and 2 are active. IsTileSource() comes first, so
  // that the shift is made only for a valid source.
  return IsTileSource(source) && (ActiveSources >> source & 1) != 0;
}

// The pointer leads into `tiles_` and is good only until a tile is added or deleted.
const NetTile* NetMapManager::FindTile(const TileAddress& address) const {
  const auto found = std::ranges::find(tiles_, address, &NetTile::Address);
  return found == tiles_.end() ? nullptr : &*found;
}

void NetMapManager::RegisterTile(NetTile& tile, bool enabled) {
  tile.Register(enabled, view_.GetMapColourMode());
  view_.Maps.AddMap(tile.Map);
}

int NetMapManager::AdoptCachedTiles() {
  const std::vector<CachedTileFile> files = ListCachedTiles();
  const std::lock_guard busy(NetBusy);
  const MapEditLock map_lock(view_.Maps);
  std::set<std::tuple<int, int, int, int>> listed;
  const auto key = [](const TileAddress& at) {
    return std::tuple(at.Source, at.Level, at.Y, at.X);
  };
  for (const NetTile& tile : tiles_) listed.insert(key(tile.Address));
  int adopted = 0;
  for (const auto& [address, size] : files) {
    // The insertion fails for a tile already in the list and for an address met twice among the
    // files.
    if (!listed.insert(key(address)).second) continue;
    // As the oldest index lines are read: its age and download time are unknown.
    NetTile tile(address);
    // FileSize is an int, so a size above INT_MAX is capped instead of turning negative.
    tile.FileSize = static_cast<int>(std::min<std::uint64_t>(size, INT_MAX));
    // Must come before the move below, which leaves `tile` without its contents.
    RegisterTile(tile, address.Source == DisplayedSource);
    AddTile(std::move(tile));
    ++adopted;
  }
  PublishCounts();
  return adopted;
}

void NetMapManager::MarkIndexChanged() const {
  StateFlags2.Set(TileCacheModified);
  if (IndexChanged) IndexChanged();
}

void NetMapManager::AddTile(NetTile tile) {
  const std::lock_guard lock(TileListLock);
  tiles_.push_back(std::move(tile));
}

// Every pass ages the ready tiles; drawing a tile makes it young again.
void NetMapManager::Trim() {
  DeleteTilesIf(HasLostItsMap);
  // Each pass deletes at most one tile, then counts afresh. With TileLimit 3 and five ready tiles,
  // two passes delete and a third returns, so the survivors have aged by 3; their order by age is
  // unchanged.
  for (;;) {
    int ready = 0;
    int oldest_age = 0;
    std::size_t oldest = 0;
    for (std::size_t index = 0; index < tiles_.size(); ++index) {
      if (!tiles_[index].IsReady()) continue;
      const int age = ++tiles_[index].Map->TileAge;
      // The first ready tile is taken whatever its age, so `oldest` always names a ready one.
      // Among equals the earliest in the list goes.
      if (++ready == 1 || age > oldest_age) {
        oldest = index;
        oldest_age = age;
      }
    }
    if (ready == 0 || ready <= TileLimit) return;
    DeleteTile(oldest);
  }
}

void NetMapManager::DeleteTile(std::size_t index) {
  const auto tile = tiles_.begin() + static_cast<std::ptrdiff_t>(index);
  if (tile->IsReady()) {
    // The collection drops the map itself, when no screen depends on its place in the list.
    const MapEditLock map_lock(view_.Maps);
    tile->Map->MarkRemoved();
    tile->Map->Unload();
    tile->Map->MapLoadFlags.Clear(EvictTile);
  }
  RemoveFile(tile->CachePath());
  // Read before the erase, which destroys the tile that `tile` points to. Losing a tile that was
  // not ready leaves the index as it was.
  const bool was_listed = tile->IsReady();
  {
    const std::lock_guard lock(TileListLock);
    tiles_.erase(tile);
  }
  PublishCounts();
  if (was_listed) MarkIndexChanged();
}

void NetMapManager::DeleteTilesIf(bool (*doomed)(const NetTile&)) {
  // Runs backwards because DeleteTile() closes the gap: only tiles already checked move down, so
  // none is skipped.
  for (std::size_t index = tiles_.size(); index-- > 0;) {
    if (doomed(tiles_[index])) DeleteTile(index);
  }
}

std::int64_t NetMapManager::CachedBytes() const {
  // Added up in 64 bits, as the int sizes of many tiles can together exceed an int.
  std::int64_t bytes = 0;
  for (const NetTile& tile : tiles_) bytes += tile.FileSize;
  return bytes;
}

void NetMapManager::PublishCounts() const {
  NetTileCount = static_cast<int>(tiles_.size());
  NetCachedBytes = CachedBytes();
}

}  // namespace wexa
