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
  return std::ranges::equal(name, pattern, [](wchar_t found, wchar_t wanted) {
    return wanted == L'#' ? IsDigit(found) : found == wanted;
  });
}

// True when the folder itself could go.
bool DeleteLayout(const std::wstring& folder, std::span<const std::wstring_view> layout) {
  if (IsLink(folder)) return false;
  for (const FileInfo& entry : ListFolder(folder)) {
    if (!Fits(entry.name, layout.front())) continue;
    const std::wstring path = folder + L'\\' + entry.name;
    if (layout.size() > 1) {
      DeleteLayout(path, layout.subspan(1));
    } else if (!IsLink(path)) {
      RemoveFile(path);
    }
  }
  return RemoveEmptyFolder(folder);
}

}  // namespace

std::wstring TileCachePath(const TileAddress& tile) {
  return Sprintf(L"%s\\%s\\%02d\\%08d\\%08d.jpg", TileCacheFolder, TileSources[tile.Source].Name,
                 tile.Level, tile.Y, tile.X);
}

void DeleteCachedTiles() {
  if (IsLink(TileCacheFolder)) return;
  bool held_tiles = false;
  for (const TileSource& source : TileSources) {
    held_tiles |= DeleteLayout(Sprintf(L"%s\\%s", TileCacheFolder, source.Name), kLayout);
  }
  if (held_tiles) RemoveEmptyFolder(TileCacheFolder);
}

}  // namespace wexa
