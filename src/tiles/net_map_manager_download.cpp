/*
 * Supplies the view with internet tiles, at most one tile to each call. Update asks the walk for a
 * missing tile, and FetchTile downloads, decodes, registers and lists it; RefreshExpired fetches
 * an outdated tile anew through the same DownloadTile. Both hold NetBusy during the transfer, so
 * that two tiles never share the temporary files, and take the map lock only when the image is
 * ready.
 */
#include <algorithm>

#include "mapview/map_view.h"
#include "mapview/statistics/tile_counters.h"
#include "platform/system/waiting.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"
#include "tiles/net_map_manager.h"
#include "tiles/template_update.h"

namespace wexa {
namespace {

constexpr int kDownloadAttempts = 5;
constexpr int kRetryPauseMs = 1000;
// Refreshing is a luxury that a run which has downloaded this much goes without.
constexpr int kMaxTransfersForRefresh = 100;

// False when the pause was cut short.
bool PauseBeforeRetry(const std::stop_token& abort) {
  Wakeup aborted;
  // If the stop was requested earlier, the constructor runs the callback at once, and the wait
  // ends immediately. Being declared after `aborted`, the callback is unregistered before that
  // object goes.
  const std::stop_callback on_abort(abort, [&aborted] { aborted.Raise(); });
  return !aborted.WaitFor(kRetryPauseMs);
}

// The server could not be reached, or broke off: the tile may well come another time.
bool FailedInPassing(const NetTile& tile) {
  // HttpRejected is not among these, so a tile that the server refused stays listed when the
  // others are dropped for a new try.
  return !tile.IsReady() && (tile.Status() == HttpOpenFailed || tile.Status() == HttpReadFailed);
}

void ShowNoConnectionBox() {
  PostMessageBox(
      {L"Impossible de se connecter!\nCliquer sur 'Se reconnecter' dans le menu de "
       L"configuration rapide pour essayer à nouveau.",
       L"Erreur!", BoxIcon::kWarning});
}

}  // namespace

bool NetMapManager::Update(double latitude, double longitude, float scale, bool finer_centre) {
  if (!DownloadFlags.Has(DownloadMaps) || NetManagerFlags.Has(NetErrorStop)) return false;
  {
    const std::lock_guard busy(NetBusy);
    Trim();
    if (AbortToken().stop_requested()) return false;

    const auto missing = walk_.NextMissing(
        {{latitude, longitude}, scale, ScreenSize(), DisplayedSource, finer_centre},
        [this](const TileAddress& address) { return FindTile(address) != nullptr; });
    if (!missing) return true;
    if (FetchTile(*missing) != HttpNoConnection) return false;
    NetManagerFlags.Set(NetErrorStop);
  }
  // NetBusy was released at the end of the block, so the box is posted without holding up a thread
  // that waits for the lock.
  ShowNoConnectionBox();
  return false;
}

// A tile that fails joins the list too, so that the walk passes over it.
HttpRequestStatus NetMapManager::FetchTile(const TileAddress& address) {
  NetTile tile(address);
  view_.SetNetActivity(Activity::kDownloading);
  if (DownloadTile(tile)) {
    view_.SetNetActivity(Activity::kDecoding);
    if (tile.Decode(AbortToken())) {
      const MapEditLock map_lock(view_.Maps);
      RegisterTile(tile, address.Source == DisplayedSource);
    }
  }
  view_.SetNetActivity(Activity::kNone);

  if (tile.IsReady()) {
    walk_.OnFetched();
    // Downloads succeed again, so the holes that a failure left are filled too.
    if (std::ranges::any_of(tiles_, FailedInPassing)) {
      DeleteTilesIf(FailedInPassing);
      walk_.Restart();
    }
  } else {
    walk_.OnFailed();
  }
  // An abort outranks the tile's own status. Otherwise a transfer that was cut off could pass for
  // a lost connection and make Update set NetErrorStop.
  const HttpRequestStatus status = AbortToken().stop_requested() ? HttpAborted : tile.Status();
  // Read before the move below, which leaves the tile without its map.
  const bool ready = tile.IsReady();
  AddTile(std::move(tile));
  PublishCounts();
  if (ready) MarkIndexChanged();
  return status;
}

bool NetMapManager::DownloadTile(NetTile& tile) {
  const std::stop_token abort = AbortToken();
  // Must come before the first Download, which builds its URLs from the templates.
  UpdateTemplates();
  for (int attempt = 1; !abort.stop_requested(); ++attempt) {
    if (tile.Download(abort)) return true;
    // There are at most five attempts, with a pause after each but the last. A rejection is final
    // and ends the loop at once.
    const bool worth_retrying = tile.Status() != HttpRejected && attempt < kDownloadAttempts;
    if (!worth_retrying || !PauseBeforeRetry(abort)) break;
  }
  return false;
}

void NetMapManager::UpdateTemplates() {
  if (!DownloadFlags.Has(DownloadTemplates) || NetManagerFlags.Has(TemplatesUpdated)) return;
  // Set before the request, so that a failing server is not asked again for each tile.
  NetManagerFlags.Set(TemplatesUpdated);
  FetchTemplateUpdate(AbortToken());
}

void NetMapManager::RefreshExpired() {
  if (NetDownloadCount > kMaxTransfersForRefresh) return;
  const DayStamp limit = GetLocalTimeDays() - ValidityDays;

  const std::lock_guard busy(NetBusy);
  NetTile* last_drawn = nullptr;
  for (NetTile& tile : tiles_) {
    if (!tile.IsReady() || tile.Map->IsRemoved()) continue;
    // With 60 days of validity, on day 1060 the limit is 1000: a tile of day 1000 is still kept,
    // an older one is due.
    if (tile.DownloadTime >= limit || tile.RefreshFailed) continue;
    // The lowest TileAge wins; on a tie, the tile that comes first in the list.
    if (last_drawn == nullptr || tile.Map->TileAge < last_drawn->Map->TileAge) last_drawn = &tile;
  }
  if (last_drawn != nullptr && !AbortToken().stop_requested()) RefreshTile(*last_drawn);
}

void NetMapManager::RefreshTile(NetTile& tile) {
  // The same address gives the same cache path, so Decode replaces the file behind the registered
  // map. `tile` keeps its map and its place in the list.
  NetTile fresh(tile.Address);
  bool refreshed = false;
  view_.SetNetActivity(Activity::kRefreshing);
  if (DownloadTile(fresh)) {
    view_.SetNetActivity(Activity::kDecodingRefreshed);
    refreshed = fresh.Decode(AbortToken());
  }
  view_.SetNetActivity(Activity::kNone);
  if (!refreshed) {
    // A failed tile is passed over by later calls, which lets the next candidate have its turn. An
    // abort says nothing about the tile and does not count.
    tile.RefreshFailed = !AbortToken().stop_requested();
    return;
  }

  const MapEditLock map_lock(view_.Maps);
  // The file behind the map has been replaced, so whatever was loaded from it is out of date.
  tile.Map->Unload();
  const std::lock_guard lock(TileListLock);
  tile.DownloadTime = fresh.DownloadTime;
  tile.FileSize = fresh.FileSize;
  PublishCounts();
  MarkIndexChanged();
}

}  // namespace wexa
