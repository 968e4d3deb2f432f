/*
 * Takes one tile from the server to a map. Download saves the base image and perhaps an overlay to
 * two fixed temporary files, Decode blends and re-projects them into the cache file, and Register
 * makes a map of that file. What Download found out, the kind of the base image and whether there
 * is an overlay, stays in the tile for Decode. The fingerprints of placeholder images are shared
 * by all tiles and are learned before the first download from a source.
 */
#include "tiles/net_tile.h"

#include <thread>

#include "core/files/paths.h"
#include "core/text/format.h"
#include "platform/system/file_system.h"
#include "platform/system/process.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_image.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

constexpr int kUnprobedSource = 11;

std::wstring TileTempFolder;
std::array<std::optional<ReplyFingerprint>, kTileSourceCount> PlaceholderFingerprint;

// Both names are the same for every tile, so a second download before the decode would overwrite
// the first one's images.
std::wstring BaseFile() { return Sprintf(L"%s\\NetBmp", TileTempFolder); }
std::wstring OverlayFile() { return Sprintf(L"%s\\NetBmp2", TileTempFolder); }

// An overlay source takes its base image from the source that it lies on; any other source is its
// own base.
int BaseSourceOf(int source) { return TileSources[source].OverlayOn.value_or(source); }

// Open sea just south-east of latitude 0, longitude 0, at a level for which nobody has imagery.
TileAddress ProbeTile(int source) { return {524'288, 524'287, kFinestTileLevel, source}; }

bool LearnPlaceholder(int source, std::wstring_view url, const std::stop_token& abort) {
  if (PlaceholderFingerprint[source]) return true;
  const HttpRequest request(url, abort);
  // A failure leaves the entry empty, so the next download probes again.
  if (request.Status() != HttpOk) return false;
  PlaceholderFingerprint[source] = request.Fingerprint();
  return true;
}

}  // namespace

void InitNetTiles(std::wstring_view temp_folder) {
  TileTempFolder = temp_folder;
  TileCacheFolder = kDefaultTileCacheFolder;
  TileCountryCode.clear();
  ResetUrlTemplates();
  ResetPlaceholderFingerprints();
}

void ResetPlaceholderFingerprints() {
  PlaceholderFingerprint.fill(std::nullopt);
  // An entry that exists, though default-made, counts as learned, so this source is never probed.
  PlaceholderFingerprint[kUnprobedSource].emplace();
}

// The path is fixed here: a later change of TileCacheFolder does not reach tiles that exist
// already.
NetTile::NetTile(const TileAddress& address)
    : Address(address), cache_path_(TileCachePath(address)) {}

bool NetTile::Download(const std::stop_token& abort) {
  const TileUrls urls = BuildUrls(Address);
  // The result is not needed: without a fingerprint, CheckTile is given an empty optional.
  ProbePlaceholder(abort);

  HttpRequest base(urls.Base, abort);
  base_kind_ = base.CheckTile(PlaceholderFingerprint[BaseSourceOf(Address.Source)]);
  status_ = base.Status();
  has_overlay_ = false;
  if (!base.SaveTo(BaseFile())) return false;
  if (urls.Overlay.empty()) return true;

  HttpRequest overlay(urls.Overlay, abort);
  // Only a PNG will do, because ReadOverlayRows reads the overlay with its alpha channel.
  has_overlay_ = overlay.CheckTile(PlaceholderFingerprint[Address.Source]) == TileImageKind::kPng &&
                 overlay.SaveTo(OverlayFile());
  // The base image is still used, but the status tells Update that the connection is gone.
  if (overlay.Status() == HttpNoConnection) status_ = HttpNoConnection;
  return true;
}

void NetTile::ProbePlaceholder(const std::stop_token& abort) {
  const int base_source = BaseSourceOf(Address.Source);
  if (PlaceholderFingerprint[base_source] && PlaceholderFingerprint[Address.Source]) return;
  const TileUrls urls = BuildUrls(ProbeTile(Address.Source));
  if (LearnPlaceholder(base_source, urls.Base, abort)) {
    // For a source without an overlay both indices are equal and the entry was filled just above,
    // so this returns without requesting the empty URL.
    LearnPlaceholder(Address.Source, urls.Overlay, abort);
  }
}

bool NetTile::Decode(const std::stop_token& abort) {
  bool decoded = false;
  // A thread cannot win its priority back, so the work gets one of its own.
  std::thread([&] {
    LowerThreadPriority();
    decoded = DecodeAndReproject(abort);
  }).join();
  return decoded;
}

bool NetTile::DecodeAndReproject(const std::stop_token& abort) {
  std::optional<TileImage> image = TileImage::ReadBaseRows(BaseFile(), base_kind_);
  if (!image) return false;
  // An overlay that cannot be read is left out, and the tile shows the base image alone.
  const auto overlay = has_overlay_ ? TileImage::ReadOverlayRows(OverlayFile()) : std::nullopt;
  if (overlay) image->Blend(*overlay);

  // A map could not hold a longer path.
  if (abort.stop_requested() || cache_path_.size() >= kPathSize) return false;
  if (!image->Reprojected(Address).WriteCacheFile(cache_path_)) return false;
  FileSize = static_cast<int>(GetFileInfo(cache_path_).value_or(FileInfo{}).size);
  DownloadTime = GetLocalTimeDays();
  return true;
}

void NetTile::Register(bool enabled, MapColourMode colour_mode) {
  // Level 4, row 3, column 5 gives "04-00000003-00000005".
  MapSettings settings{.Name = Sprintf(L"%02d-%08d-%08d", Address.Level, Address.Y, Address.X),
                       .Path = cache_path_,
                       .Corners = Address.Corners(),
                       .Size = {kTileSide, kTileSide, sizeof(MapPixel)},
                       .MapFlags = MapInternetTile};
  settings.MapFlags.Set(MapEnabled, enabled);

  // From here on IsReady is true.
  Map = std::make_shared<RasterMap>();
  Map->Configure(settings);
  Map->SetColourMode(colour_mode);
  Map->GroupName = TileSources[Address.Source].Name;
}

}  // namespace wexa
