/*
 * Turns a tile's numbers into the one or two addresses it is downloaded from. The template of a
 * source comes from ResetUrlTemplates or SetUrlTemplate, and BuildUrls replaces the placeholders
 * in a copy of it. One lock guards the templates and the step of RndCounter, so a template can be
 * changed while another thread builds addresses.
 */
#include "tiles/tile_sources.h"

#include <mutex>

#include "core/text/format.h"
#include "core/text/url.h"
#include "platform/system/device_settings.h"

namespace wexa {

// The index of a row is the number of its source, shared with the templates and with the hosts in
// the device settings. OverlayOn holds such an index too, here 0 and 8, so moving a row means
// changing those.
const std::array<TileSource, kTileSourceCount> TileSources{{
    {L"Google-Sat", L"/kh/v=47&x=*GMX*&y=*GMY*&z=*ZM1*&s=&hl=*LAN*"},
    {L"Google-SatRoad", L"/vt/lyrs=h@112&hl=*LAN*&x=*GMX*&y=*GMY*&z=*ZM1*", 0},
    {L"Google-Road", L"/vt/lyrs=m@112&hl=*LAN*&x=*GMX*&y=*GMY*&z=*ZM1*"},
    {L"Google-Terrain", L"/vt/v=w2p.112&x=*GMX*&y=*GMY*&z=*ZM1*&s=&hl=*LAN*"},
    {L"OSM-Mapnik-Road", L"/mapnik_tiles/*ZM1*/*GMX*/*GMY*.png"},
    {L"V-Earth-Sat", L"/tiles/a*VEId*.jpeg?g=367"},
    {L"V-Earth-SatRoad", L"/tiles/h*VEId*.jpeg?g=367&mkt=*LAN-LAN*"},
    {L"V-Earth-Road", L"/tiles/r*VEId*.png?g=367&mkt=*LAN-LAN*"},
    {L"Yahoo-Sat", L"/ximg?v=1.9&t=a&x=*GMX*&y=*YMY*&z=*ZM*&r=1&.intl=*LAN*"},
    {L"Yahoo-SatRoad", L"/tl?v=4.2&t=h&x=*GMX*&y=*YMY*&z=*ZM*&r=1&.intl=*LAN*", 8},
    {L"Yahoo-Road", L"/tl?v=4.2&x=*GMX*&y=*YMY*&z=*ZM*&r=1&.intl=*LAN*"},
    {L"OSM-Piste", L"/tiles/contours/*ZM1*/*GMX*/*GMY*.png"},
}};

namespace {

constexpr int kServerCount = 4;
constexpr TileLevel kFinestInverseLevel = 18;  // where *IZM* reaches 0
// Room for any country code once it is encoded.
constexpr std::size_t kEncodedCountrySize = 3 * kUrlSize;

std::mutex TemplateLock;
std::array<UrlTemplate, kTileSourceCount> templates;

// One symbol for each of the lowest `bits` bits of the two numbers, the highest first.
std::wstring InterleaveBits(int high, int low, int bits, std::wstring_view symbols) {
  std::wstring text;
  for (int bit = bits - 1; bit >= 0; --bit) {
    // A bit of `high` counts 2 and one of `low` counts 1: high 2 and low 1 in two bits, with the
    // symbols tqsr, give s and then q.
    text += symbols[2 * (high >> bit & 1) + (low >> bit & 1)];
  }
  return text;
}

std::wstring Expand(UrlTemplate url, const TileAddress& tile, int server) {
  const int level = tile.Level;
  const std::wstring country = UrlEncode(TileCountryCode, kEncodedCountrySize);

  ReplaceUrlPlaceholder(url, L"*GMId*", InterleaveBits(tile.X, tile.Y, level, L"tqsr"));
  ReplaceUrlPlaceholder(url, L"*GMX*", tile.X);
  ReplaceUrlPlaceholder(url, L"*GMY*", tile.RowFromNorth());
  ReplaceUrlPlaceholder(url, L"*ZM1*", level - 1);
  const bool counts_down = ReplaceUrlPlaceholder(url, L"*IZM*", kFinestInverseLevel - level);
  // Level 17 is written as 1 and level 18 as 0; from level 19 on, a template with *IZM* has no
  // address.
  if (counts_down && level > kFinestInverseLevel) return {};
  ReplaceUrlPlaceholder(url, L"*ZM*", level);
  ReplaceUrlPlaceholder(url, L"*YMY*", tile.Y - tile.TilesPerSide() / 2);
  ReplaceUrlPlaceholder(url, L"*VEId*",
                        InterleaveBits(tile.RowFromNorth(), tile.X, level - 1, L"0123"));
  ReplaceUrlPlaceholder(url, L"*RND*", server);
  ReplaceUrlPlaceholder(url, L"*LAN*", country);
  ReplaceUrlPlaceholder(url, L"*LAN-LAN*",
                        country.empty() ? country : Sprintf(L"%s-%s", country, country));
  return url.size() < kUrlSize ? url : std::wstring();
}

}  // namespace

UrlTemplate GetUrlTemplate(int source) {
  const std::lock_guard lock(TemplateLock);
  return IsTileSource(source) ? templates[source] : UrlTemplate();
}

void SetUrlTemplate(int source, std::wstring_view text) {
  const std::lock_guard lock(TemplateLock);
  if (IsTileSource(source) && text.size() < kUrlSize) templates[source] = text;
}

void ResetUrlTemplates() {
  for (int source = 0; source < kTileSourceCount; ++source) {
    // SetUrlTemplate takes the lock for each source. A std::mutex is not recursive, so it must not
    // be held here.
    SetUrlTemplate(source, Sprintf(L"http://%s%s", GetDeviceSettings().tile_hosts[source],
                                   TileSources[source].DefaultPath));
  }
}

TileUrls BuildUrls(const TileAddress& tile) {
  const std::lock_guard lock(TemplateLock);
  const int server = RndCounter;
  RndCounter = (RndCounter + 1) % kServerCount;

  // RndCounter moves once a call, so both addresses of an overlay get the same server number. The
  // source is used as an index without a check and must be a valid one.
  std::wstring own = Expand(templates[tile.Source], tile, server);
  const std::optional<int> base = TileSources[tile.Source].OverlayOn;
  if (!base) return {std::move(own)};
  return {Expand(templates[*base], tile, server), std::move(own)};
}

}  // namespace wexa
