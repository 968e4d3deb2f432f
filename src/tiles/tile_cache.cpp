/*
 * Maps tile addresses to files of the cache folder and back. TileCachePath builds a path,
 * ListCachedTiles walks source, level, row and column folders to recover the addresses, and
 * DeleteCachedTiles goes down the same layout to clear it. Names that do not fit kLayout are
 * ignored by both walks, which is what spares the user's own files.
 */
#include "tiles/tile_cache.h"

#include <algorithm>
#include <span>

#include "core/text/format.h"
#include "core/text/strings.h"
#include "platform/system/file_system.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

// The names below a source's folder, from the top down; '#' is a digit.
constexpr std::wstring_view kLayout[] = {L"##", L"########", L"########.jpg"};

bool Fits(std::wstring_view name, std::wstring_view pattern) {
  // Names of another length than the pattern are unequal, so "123" does not fit "##".
  return std::ranges::equal(name, pattern, [](wchar_t found, wchar_t wanted) {
    return wanted == L'#' ? IsDigit(found) : found == wanted;
  });
}

// True when the folder itself could go.
bool DeleteLayout(const std::wstring& folder, std::span<const std::wstring_view> layout) {
  // Checked before listing at every depth, since a link could lead out of the cache folder.
  if (IsLink(folder)) return false;
  for (const FileInfo& entry : ListFolder(folder)) {
    if (!Fits(entry.name, layout.front())) continue;
    const std::wstring path = folder + L'\\' + entry.name;
    if (layout.size() > 1) {
      // The result is ignored here: a subfolder that has to stay also keeps this folder from being
      // empty.
      DeleteLayout(path, layout.subspan(1));
    } else if (!IsLink(path)) {
      RemoveFile(path);
    }
  }
  return RemoveEmptyFolder(folder);
}

// A name that fits its pattern, as a number.
int NumberIn(std::wstring_view name) {
  int number = 0;
  // "00000005.jpg" gives 5. A folder name has no dot, so all of it is read. Eight digits at most
  // fit an int.
  for (const wchar_t digit : name.substr(0, name.find(L'.'))) number = number * 10 + (digit - L'0');
  return number;
}

// The entries of the folder that fit the pattern, with the numbers in their names.
std::vector<std::pair<FileInfo, int>> EntriesFitting(const std::wstring& folder,
                                                     std::wstring_view pattern) {
  std::vector<std::pair<FileInfo, int>> entries;
  if (IsLink(folder)) return entries;
  for (FileInfo& entry : ListFolder(folder)) {
    if (Fits(entry.name, pattern)) {
      // Taken before the entry is moved, as the move may empty its name.
      const int number = NumberIn(entry.name);
      entries.emplace_back(std::move(entry), number);
    }
  }
  return entries;
}

}  // namespace

std::vector<CachedTileFile> ListCachedTiles() {
  std::vector<CachedTileFile> files;
  if (IsLink(TileCacheFolder)) return files;
  for (int source = 0; source < kTileSourceCount; ++source) {
    const std::wstring source_folder =
        Sprintf(L"%s\\%s", TileCacheFolder, TileSources[source].Name);
    for (const auto& [level_folder, level] : EntriesFitting(source_folder, kLayout[0])) {
      const std::wstring levels = source_folder + L'\\' + level_folder.name;
      for (const auto& [row_folder, row] : EntriesFitting(levels, kLayout[1])) {
        const std::wstring rows = levels + L'\\' + row_folder.name;
        for (const auto& [file, column] : EntriesFitting(rows, kLayout[2])) {
          const TileAddress address{column, row, level, source};
          // Digits alone do not make an address: level "99" fits the pattern but is not valid.
          if (file.is_folder || IsLink(rows + L'\\' + file.name) || !address.IsValid()) continue;
          files.push_back({address, file.size});
        }
      }
    }
  }
  return files;
}

std::wstring TileCachePath(const TileAddress& tile) {
  // The padding has to match kLayout; with other widths, listing and deleting would no longer
  // recognise the files.
  return Sprintf(L"%s\\%s\\%02d\\%08d\\%08d.jpg", TileCacheFolder, TileSources[tile.Source].Name,
                 tile.Level, tile.Y, tile.X);
}

void DeleteCachedTiles() {
  if (IsLink(TileCacheFolder)) return;
  bool held_tiles = false;
  for (const TileSource& source : TileSources) {
    // `|=` does not short-circuit, so every source is cleared even after one has reported true.
    held_tiles |= DeleteLayout(Sprintf(L"%s\\%s", TileCacheFolder, source.Name), kLayout);
  }
  // The cache folder itself goes only if a source folder was removed from it, and only when empty.
  if (held_tiles) RemoveEmptyFolder(TileCacheFolder);
}

}  // namespace wexa
