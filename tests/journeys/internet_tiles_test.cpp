/*
 * Follows map tiles from an HTTP server to the screen, to their copies on disk and to the index
 * that lists them. Each test builds an HttpServer and then calls UseServer, which writes an index
 * with the server's URL, before the program starts. The InternetTiles tests drive the program
 * through ui and look for one two-coloured tile at exact pixels. The RealProgramTiles tests launch
 * it, end it by signal, and count magenta pixels or records in the index.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "core/text/format.h"
#include "journeys/fixture/journey.h"
#include "journeys/fixture/real_program.h"
#include "mapview/map_view.h"
#include "platform/ui/screen.h"
#include "support/http_server.h"
#include "support/image_magick.h"

namespace wexa {
namespace {

using testing::HasSubstr;

constexpr wchar_t kIndex[] = L"WexaVelmora.net";
// Ends with a newline so that the URL record added by UseServer gets a line of its own. The folder
// named here is the one TileFiles counts.
constexpr char kSettings[] = "NetBmpMgr|1|4|16|12|\\WexaNetMaps|0||60|\n";
constexpr SimulatedFix kParis{48.8584, 2.2945};
constexpr Colour kMagenta{255, 0, 255};
constexpr Colour kCyan{0, 255, 255};

// Within what JPEG loses.
bool Shows(Pixel pixel, Colour colour) {
  const Colour shown = ToColour(pixel);
  return std::max({std::abs(shown.red - colour.red), std::abs(shown.green - colour.green),
                   std::abs(shown.blue - colour.blue)}) < 24;
}

void UseServer(const JourneyDevice& device, const HttpServer& server) {
  const std::string url = server.Url("/mapnik_tiles/*ZM1*/*GMX*/*GMY*.png");
  // The number before the URL is its length, taken from the string so that the two agree whatever
  // address the server has.
  device.WriteProgramFile(kIndex, Sprintf("%sURL|4|%d|%s|\n", kSettings, url.size(), url));
}

int TileFiles(const JourneyDevice& device) {
  int files = 0;
  if (!device.Exists(L"\\WexaNetMaps")) return files;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(device.HostPath(L"\\WexaNetMaps"))) {
    files += entry.is_regular_file();
  }
  return files;
}

int TilesInIndex(const JourneyDevice& device) {
  const std::string index = device.ReadProgramFile(kIndex);
  int listed = 0;
  // The leading newline ties a match to the start of a line, and ++at moves past that newline so
  // that the same record is not found twice.
  for (std::size_t at = 0; (at = index.find("\nNetBmp|", at)) != std::string::npos; ++at) ++listed;
  return listed;
}

// The tile that holds Paris at level 13, a band of magenta then cyan, and no other.
HttpServer::Handler ServeParisTile() {
  return [tile = Convert("-size 64x256 xc:magenta -size 192x256 xc:cyan +append png:-")](
             const ServedRequest& request) {
    // The request counts levels and rows differently from the index: 12/2074/1409 here is level
    // 13, 2074, 2686 there, since 4095 - 1409 = 2686.
    const bool wanted = request.target == "/mapnik_tiles/12/2074/1409.png";
    return wanted ? ServedReply{tile} : ServedReply{"Not found", 404};
  };
}

class InternetTiles : public Journey {
 protected:
  // At level 13, where Paris lies 27 pixels east and south of the corner of its tile.
  void StartInParis() {
    StartWithFix(kParis);
    ui->Call([] {
      MainMapView->SetManualZoom();
      MainMapView->Transform.UserScale = 800'000;
    });
  }

  // The tile's first 64 columns are magenta and the others cyan.
  bool TileShows(PixelPoint corner) {
    const Bitmap screen = ui->Screenshot();
    // The probes sit 3 or 4 pixels to either side of the left edge, the top edge and the colour
    // seam at 64, so a tile drawn a few pixels off fails. White outside also shows that no
    // neighbour was drawn there.
    const PixelPoint origin = MapCentre() + PixelPoint{0, TitleBarHeight()} + corner;
    const auto at = [&](int x, int y) { return screen.At(origin + PixelPoint{x, y}); };
    return Shows(at(-3, 60), kWhite) && Shows(at(3, 60), kMagenta) && Shows(at(60, 60), kMagenta) &&
           Shows(at(68, 3), kCyan) && Shows(at(68, -3), kWhite);
  }

  void WaitForTile(PixelPoint corner) {
    EXPECT_TRUE(Eventually([&] { return clock.Advance(300), TileShows(corner); }));
  }
};

TEST_F(InternetTiles, ATileShowsUnderTheMovingMapAndAgainWithTheServerGone) {
  InEarlierRun([&] {
    const HttpServer server(ServeParisTile());
    UseServer(device, server);
    StartInParis();
    WaitForTile({-27, -28});
    Inspect("tile");

    // One pixel is 360 / (4096 * 256) = 0.000343 degrees of longitude, so 0.0068 degrees west
    // moves the tile 20 pixels to the right, from -27 to -7.
    SendFix({kParis.latitude, kParis.longitude - 0.0068}, 60);
    WaitForTile({-7, -28});
    Quit();
  });
  EXPECT_TRUE(device.Exists(L"\\WexaNetMaps\\OSM-Mapnik-Road\\13\\00002686\\00002074.jpg"));
  EXPECT_THAT(device.ReadProgramFile(kIndex), HasSubstr("\nNetBmp|2074|2686|13|4|"));

  // The server ended with the lambda above, so this tile can only come from the disk.
  StartInParis();
  WaitForTile({-27, -28});
}

TEST_F(InternetTiles, TilesFetchedBeforeAKillAreKnownAtTheNextStart) {
  InEarlierRun([&] {
    const HttpServer server(ServeParisTile());
    UseServer(device, server);
    StartInParis();
    WaitForTile({-27, -28});
    // Then the index follows, while the program runs on.
    EXPECT_TRUE(Eventually([&] {
      return device.ReadProgramFile(kIndex).find("\nNetBmp|2074|2686|13|4|") != std::string::npos;
    }));
    // And the program is killed.
  });

  StartInParis();
  WaitForTile({-27, -28});
  Quit();
  EXPECT_EQ(TilesInIndex(device), TileFiles(device));
}

using RealProgramTiles = RealProgram;

TEST_F(RealProgramTiles, ShowsTilesAndEndsPromptlyWhenTheServerStalls) {
  const std::string tile = Convert("-size 256x256 xc:magenta png:-");
  std::atomic<bool> stall = false;
  std::atomic<bool> stalled = false;
  const HttpServer server([&, probed = false](const ServedRequest&) mutable {
    // The first request to this server gets a 404. The flag outlives the first launch, so the
    // second launch meets no such refusal.
    if (!std::exchange(probed, true)) return ServedReply{"Not found", 404};
    stalled = stall.load();
    return stalled ? ServedReply{.ending = ServedReply::kStall} : ServedReply{tile};
  });
  UseServer(device, server);
  Launch();
  EXPECT_TRUE(Eventually([&] {
    const Bitmap screen = Screenshot();
    return std::ranges::count_if(screen.Pixels(),
                                 [](Pixel pixel) { return Shows(pixel, kMagenta); }) > 5000;
  }));
  std::int64_t start = Ticks();
  ASSERT_EQ(End(SIGTERM), 0);
  // The baseline for the stalled exit below, which must take less than 1000 ms more.
  const std::int64_t usual_exit_ms = Ticks() - start;
  EXPECT_THAT(device.ReadProgramFile(kIndex), HasSubstr("\nNetBmp|"));

  stall = true;
  UseServer(device, server);
  Launch();
  // Without a request that is already hanging, the time of the exit would prove nothing.
  ASSERT_TRUE(Eventually([&] { return stalled.load(); }));
  start = Ticks();
  EXPECT_EQ(End(SIGTERM), 0);
  EXPECT_LT(Ticks() - start, usual_exit_ms + 1000);
}

// A kill once the screen's tiles are in: the index on disk knows every one of them.
TEST_F(RealProgramTiles, KnowsEveryTileOnDiskAfterAKill) {
  const std::string tile = Convert("-size 256x256 xc:magenta png:-");
  const HttpServer server([&, probed = false](const ServedRequest&) mutable {
    if (!std::exchange(probed, true)) return ServedReply{"Not found", 404};
    return ServedReply{tile};
  });
  UseServer(device, server);
  Launch();
  const auto shows_tiles = [&] {
    const Bitmap screen = Screenshot();
    return std::ranges::count_if(screen.Pixels(),
                                 [](Pixel pixel) { return Shows(pixel, kMagenta); }) > 5000;
  };
  EXPECT_TRUE(Eventually(shows_tiles));
  EXPECT_TRUE(Eventually([&] {
    const int files = TileFiles(device);
    return files > 0 && TilesInIndex(device) == files;
  }));
  EXPECT_EQ(End(SIGKILL), 128 + SIGKILL);

  Launch();
  EXPECT_TRUE(Eventually(shows_tiles));
  EXPECT_EQ(End(SIGTERM), 0);
  EXPECT_EQ(TilesInIndex(device), TileFiles(device));
}

}  // namespace
}  // namespace wexa
