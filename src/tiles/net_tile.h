#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "core/time/day_stamp.h"
#include "maps/raster_map.h"
#include "tiles/http_request.h"
#include "tiles/tile_address.h"

namespace wexa {

// UI thread, at start: sets the default cache folder, country code and templates. Downloaded images
// wait in `temp_folder` until they are decoded.
void InitNetTiles(std::wstring_view temp_folder);

// Forgets what each source sends for a place without imagery. Not while the tile thread runs.
void ResetPlaceholderFingerprints();

// One tile of one source: downloaded, then decoded into the cache, then registered as a map. Only
// one tile at a time may be between its download and its decode.
class NetTile {
 public:
  explicit NetTile(const TileAddress& address);

  // Fetches the image, and the overlay's when the source has one and it can be had.
  bool Download(const std::stop_token& abort);
  // Blends and re-projects the downloaded images and replaces the cache file.
  bool Decode(const std::stop_token& abort);
  // Makes the map of the cache file, for the caller to add to the collection.
  void Register(bool enabled, MapColourMode colour_mode);

  HttpRequestStatus Status() const { return status_; }  // of the last download
  bool IsReady() const { return Map != nullptr; }
  const std::wstring& CachePath() const { return cache_path_; }

  TileAddress Address;
  DayStamp DownloadTime = GetLocalTimeDays();
  int FileSize = 0;
  bool RefreshFailed = false;  // in this run
  // Null for a tile that could not be had. Marked removed once it has left the collection.
  std::shared_ptr<RasterMap> Map;

 private:
  void ProbePlaceholder(const std::stop_token& abort);
  bool DecodeAndReproject(const std::stop_token& abort);

  std::wstring cache_path_;
  HttpRequestStatus status_ = HttpOk;
  TileImageKind base_kind_ = TileImageKind::kNone;
  bool has_overlay_ = false;
};

}  // namespace wexa
