/*
 * Saves the tile index as text lines and restores it. WriteRecords puts out the settings, then one
 * URL template for each source, then the ready tiles; ReadRecords passes each line to ReadRecord,
 * whose tag decides which reader parses it. The order matters on reading, because tile paths are
 * built from the cache folder in the settings line. Writer and readers must agree on the order of
 * the fields.
 */
#include "core/files/buffered_file.h"
#include "core/files/paths.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "tiles/net_map_manager.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

LineRead ReadTemplateRecord(std::string_view fields) {
  int source = 0;
  UrlTemplate text;
  const FieldsRead read = ReadRecordFields(fields, kRecordSeparator, source, text);
  // An incomplete line leaves the present template of the source alone.
  if (read.complete) SetUrlTemplate(source, text);
  return read.verdict;
}

}  // namespace

void NetMapManager::WriteRecords(BufferedFile& file) const {
  // The folder and the country code each follow their length, which is how CountedText reads them
  // back.
  file.WriteText(Sprintf("NetBmpMgr|%d|%d|%d|%d|%s|%d|%s|%d|\n", DownloadFlags.Stored(),
                         DisplayedSource.load(), ActiveSources.load(), TileCacheFolder.size(),
                         TileCacheFolder, TileCountryCode.size(), TileCountryCode,
                         ValidityDays.load()));
  for (int source = 0; source < kTileSourceCount; ++source) {
    const UrlTemplate text = GetUrlTemplate(source);
    file.WriteText(Sprintf("URL|%d|%d|%s|\n", source, text.size(), text));
  }

  // Only the list lock is taken here, not NetBusy, which a download holds for its whole length.
  const std::lock_guard lock(TileListLock);
  for (const NetTile& tile : tiles_) {
    // Failed tiles are left out, so the next run tries them afresh.
    if (!tile.IsReady() || tile.Map->IsRemoved()) continue;
    const auto& [x, y, level, source] = tile.Address;
    // Column 5, row 3, level 4 of source 6 begins "NetBmp|5|3|4|6|", followed by file size, age,
    // enabled and download time.
    file.WriteText(Sprintf("NetBmp|%d|%d|%d|%d|%d|%d|%d|%0.6Lf|\n", x, y, level, source,
                           tile.FileSize, tile.Map->TileAge.load(), tile.Map->IsEnabled() ? 1 : 0,
                           tile.DownloadTime));
  }
}

void NetMapManager::ReadRecords(const std::function<std::optional<std::string_view>()>& next_line,
                                const std::function<void(LineRead)>& judged) {
  const std::lock_guard busy(NetBusy);
  // Held for all the lines, since each tile line registers a map and RegisterTile expects the
  // lock.
  const MapEditLock map_lock(view_.Maps);
  while (const auto line = next_line()) judged(ReadRecord(*line));
  PublishCounts();
}

LineRead NetMapManager::ReadRecord(std::string_view line) {
  // The separator is part of each tag, so "NetBmp|" cannot match a line that starts with
  // "NetBmpMgr|".
  if (const auto fields = FieldsAfterTag(line, "NetBmpMgr|")) return ReadSettingsRecord(*fields);
  if (const auto fields = FieldsAfterTag(line, "URL|")) return ReadTemplateRecord(*fields);
  if (const auto fields = FieldsAfterTag(line, "NetBmp|")) return ReadTileRecord(*fields);
  return LineRead::kNotMine;
}

LineRead NetMapManager::ReadSettingsRecord(std::string_view fields) {
  int displayed = 0;
  int active = 0;
  std::wstring folder;
  RecordLine record(fields, kRecordSeparator);
  record.Read(DownloadFlags);
  record.Read(displayed);
  record.Read(active);
  record.Read(CountedText{folder, kPathSize});
  // An empty folder is the root, so a missing one must not read as empty.
  if (record.IsComplete()) TileCacheFolder = folder;

  int days = 0;
  record.Read(CountedText{TileCountryCode, kUrlSize});
  record.Read(days);
  // The source serves as an index into TileSources, so an unknown number is dropped and the
  // present source stays.
  if (IsTileSource(displayed)) DisplayedSource = displayed;
  ActiveSources = active;
  // Zero, a negative number or a missing field gives the default of 60 days.
  ValidityDays = days > 0 ? days : kDefaultValidityDays;
  return record.Verdict();
}

LineRead NetMapManager::ReadTileRecord(std::string_view fields) {
  TileAddress address;
  int file_size = 0;
  int age = 0;
  RecordLine record(fields, kRecordSeparator);
  for (int* field : {&address.X, &address.Y, &address.Level, &address.Source, &file_size, &age}) {
    record.Read(*field);
  }
  // The address must be checked before a NetTile is made from it: the constructor looks up the
  // source's name for the cache path.
  if (!record.IsComplete() || !address.IsValid()) return record.Verdict();

  // Older files end here.
  bool enabled = false;
  DayStamp download_time = 0;
  record.Read(enabled);
  record.Read(download_time);
  // A line that merely ends early still has the verdict kTaken, and IsComplete tells it apart
  // below. Any other verdict means unreadable fields.
  if (record.Verdict() != LineRead::kTaken) return LineRead::kDamaged;

  NetTile tile(address);
  tile.FileSize = file_size;
  // Without a stored time the tile keeps the one from its construction, so it counts as downloaded
  // now and expires a full validity period later.
  if (record.IsComplete()) tile.DownloadTime = download_time;
  RegisterTile(tile, record.IsComplete() ? enabled : address.Source == DisplayedSource);
  // The map exists only after RegisterTile, so the age cannot be set sooner.
  tile.Map->TileAge = age;
  AddTile(std::move(tile));
  return LineRead::kTaken;
}

}  // namespace wexa
