#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tiles/http_request.h"
#include "tiles/tile_address.h"

namespace wexa {

struct TileSource {
  std::wstring_view Name;         // also of its cache folder and of its group of maps
  std::wstring_view DefaultPath;  // of its template, behind the host
  std::optional<int> OverlayOn;   // its images are transparent, and are laid over this source's
};

inline constexpr int kTileSourceCount = 12;
extern const std::array<TileSource, kTileSourceCount> TileSources;

constexpr bool IsTileSource(int source) { return source >= 0 && source < kTileSourceCount; }

// Stands for *LAN* in the templates. Changed only while the tile thread is stopped.
inline std::wstring TileCountryCode;

// An address in which placeholders such as *GMX* stand for a tile's numbers.
using UrlTemplate = std::wstring;

// The template of each source. Any thread. One that is too long for kUrlSize is not taken.
UrlTemplate GetUrlTemplate(int source);
void SetUrlTemplate(int source, std::wstring_view text);
// Back to the defaults, with the hosts of device.ini.
void ResetUrlTemplates();

// An address is empty when its template cannot express the tile, or the result is too long.
struct TileUrls {
  std::wstring Base;
  std::wstring Overlay;  // empty for a source that is no overlay
};

// Each call moves on to the next of the servers that *RND* numbers.
TileUrls BuildUrls(const TileAddress& tile);
// The server of the next call.
inline int RndCounter = 0;

}  // namespace wexa
