/*
 * Checks how a tile address becomes a URL and in which order a walk over a view asks for tiles.
 * The URL tests set a template and a country code that live outside the tests, then compare the
 * whole string. The walk tests share a fixture that plays the downloader: it asks for the next
 * missing tile, notes it, and reports success or failure before asking again. Rows count
 * northwards from the south edge, and level n is a grid of 2^(n-1) tiles a side.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "support/temp_device.h"
#include "tiles/tile_sources.h"
#include "tiles/tile_walk.h"

namespace wexa {
namespace {

using testing::ElementsAre;

constexpr TileAddress kParis{2074, 2686, 13, 4};

// Level 13 has 4096 rows, so *GMY*, counted from the north, is 4095 - 2686 = 1409. *YMY* counts
// from the equator: 1 - 2 = -1 at level 3. *IZM* is 18 - level, which at level 19 would be
// negative, so no URL is expected.
TEST(TileUrlTest, ExpandsEveryPlaceholder) {
  const struct {
    TileAddress tile;
    std::wstring text;
    std::wstring country;
    std::wstring url;
  } kCases[] = {
      {kParis, L"/*ZM1*/*GMX*/*GMY*/*VEId*", L"", L"/12/2074/1409/120220011012"},
      {{2, 1, 3, 4}, L"/*GMId*/*YMY*/*ZM*/*IZM*/*RND*", L"", L"/tsq/-1/3/15/1"},
      {kParis, L"/?a&hl=*LAN*&mkt=*LAN-LAN*", L"fr", L"/?a&hl=fr&mkt=fr-fr"},
      {kParis, L"/?a&hl=*LAN*&mkt=*LAN-LAN*", L"", L"/?a"},
      {kParis, L"/?hl=*LAN*", L"a&b/", L"/?hl=a%26b%2f"},
      {{0, 0, 19, 4}, L"/*IZM*", L"", L""},
      {kParis, std::wstring(245, L'x') + L"*VEId*", L"", L""},
      // No such tile can be asked for.
      {{0, 0, 1, 4}, L"http://tiles.invalid/a*VEId*.jpeg", L"", L".jpeg"},
  };
  for (const auto& [tile, text, country, url] : kCases) {
    SetUrlTemplate(4, text);
    TileCountryCode = country;
    EXPECT_EQ(BuildUrls(tile).Base, url);
  }
}

TEST(TileUrlTest, AnOverlaySourceAlsoAsksItsBaseSource) {
  const TempDevice device("[services]\ntile_host_8 = sat.invalid\ntile_host_9 = road.invalid/v2\n");
  ResetUrlTemplates();
  const TileUrls urls = BuildUrls({2, 1, 3, 9});
  EXPECT_EQ(urls.Base, L"http://sat.invalid/ximg?v=1.9&t=a&x=2&y=-1&z=3&r=1");
  EXPECT_EQ(urls.Overlay, L"http://road.invalid/v2/tl?v=4.2&t=h&x=2&y=-1&z=3&r=1");
}

class TileWalkTest : public testing::Test {
 protected:
  // Walks for many turns, in which only the tiles of `finest_available` or coarser can be had.
  void Walk(TileLevel finest_available = kFinestTileLevel) {
    for (int turn = 0; turn < 100; ++turn) {
      // Failed tiles count as present too, so the walk is never told that a tried tile is still
      // missing.
      const auto tile = walk_.NextMissing(view_, [&](const TileAddress& address) {
        return std::ranges::count(tried_, address) > 0;
      });
      if (!tile) continue;
      tried_.push_back(*tile);
      if (tile->Level <= finest_available) {
        walk_.OnFetched();
      } else {
        walk_.OnFailed();
      }
    }
  }

  TileWalk walk_;
  TileView view_{{48.8584, 2.2945}, 800'000, {240, 320}, 4};
  std::vector<TileAddress> tried_;
};

TEST_F(TileWalkTest, TakesTheCentreThenTheFinerCentreThenTheScreenFromTheInsideOut) {
  view_.FinerCentre = true;
  Walk();
  // The centre is (2.2945 + 180) / 360 * 4096 = 2074.1 columns in, close to the tile's western
  // edge, so dx = -1 comes early.
  const auto at = [](int dx, int dy) { return TileAddress{2074 + dx, 2686 + dy, 13, 4}; };
  EXPECT_THAT(tried_, ElementsAre(kParis, TileAddress{4148, 5373, 14, 4}, at(-1, 0), at(0, 1),
                                  at(-1, 1), at(-1, -1), at(0, -1), at(0, 2), at(-1, 2)));
}

TEST_F(TileWalkTest, FallsBackLevelByLevelWhenTheCentreCannotBeHad) {
  Walk(10);
  tried_.resize(4);
  EXPECT_THAT(tried_, ElementsAre(kParis, TileAddress{1037, 1343, 12, 4},
                                  TileAddress{518, 671, 11, 4}, TileAddress{259, 335, 10, 4}));
}

TEST_F(TileWalkTest, StaysInsideTheWorldWhateverTheView) {
  const std::pair<LatLon, float> kViews[] = {{{90, 180}, 1e9F},
                                             {{-90, -180}, 1e30F},
                                             {{0, 0}, 0},
                                             {{0, 180}, INFINITY},
                                             {{NAN, NAN}, NAN}};
  for (const auto& [centre, scale] : kViews) {
    view_ = {centre, scale, {480, 640}, 4, true};
    // The list keeps growing over all five views. Contains matters because all_of would also pass
    // on an empty list.
    Walk(0);
  }
  EXPECT_THAT(tried_, testing::Contains(TileAddress{1, 1, 2, 4}));
  EXPECT_TRUE(std::ranges::all_of(tried_, &TileAddress::IsValid));
}

}  // namespace
}  // namespace wexa
