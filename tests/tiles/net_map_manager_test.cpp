/*
 * Runs NetMapManager through download, cache, index and display, with a local server in place of
 * the tile hosts, a temporary device for files and a clock that the tests move. A test usually
 * serves a reply, calls Update(), and then looks at the cached file, the saved index, the request
 * counts or the colour that the maps draw. StartProgram() replaces the view and the manager but
 * keeps the files and the server, and so acts as a restart. The last test lets the internet thread
 * do the work instead of calling Update().
 */
#include "tiles/net_map_manager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "core/files/buffered_file.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "mapview/statistics/tile_counters.h"
#include "platform/system/utf8.h"
#include "support/box_recorder.h"
#include "support/fake_clock.h"
#include "support/http_server.h"
#include "support/image_magick.h"
#include "support/temp_device.h"
#include "tiles/tile_cache.h"
#include "tiles/tile_sources.h"
#include "tiles/tile_thread.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr LatLon kParis{48.8584, 2.2945};
constexpr float kLevel13 = 800'000;
constexpr char kParisUrl[] = "/mapnik_tiles/12/2074/1409.png";
// 524288 is half of 2^20, so this tile touches the point where the equator meets the zero
// meridian. A tile equal to the reply given here is refused as a placeholder.
constexpr char kProbeUrl[] = "/mapnik_tiles/20/524288/524288.png";
// The same tile as kParisUrl, numbered in another way: the level is the zoom plus one, and rows
// count from the south. At zoom 12 there are 4096 rows, so row 1409 becomes 4095 - 1409 = 2686.
constexpr wchar_t kParisFile[] = L"\\WexaNetMaps\\OSM-Mapnik-Road\\13\\00002686\\00002074.jpg";
constexpr wchar_t kIndex[] = L"\\index.net";
constexpr std::int64_t kDayMs = 86'400'000;

std::string Png(const std::string& colour) {
  return Convert("-size 256x256 xc:" + colour + " png32:-");
}

class NetMapManagerTest : public testing::Test {
 protected:
  NetMapManagerTest() {
    std::string hosts = "[services]\ntemplate_update_host = " + server_.Host() + "\n";
    // The sources that the tests download from are all sent to the local server.
    for (const char* source : {"0", "1", "4"}) {
      hosts += std::string("tile_host_") + source + " = " + server_.Host() + "\n";
    }
    device_.Configure(hosts);
    LoadInternetLibraries(L"WexaVelmora");
    StartProgram("NetBmpMgr|1|4|16|12|\\WexaNetMaps|0||60|\n");
  }

  void StartProgram(std::string_view index) {
    // The old manager refers to the old view, so it has to go first.
    manager_.reset();
    view_ = std::make_unique<MapView>(PixelRect{0, 0, 240, 320});
    InitNetTiles(L"\\Temp");
    manager_ = std::make_unique<NetMapManager>(*view_);
    device_.Write(kIndex, index);
    BufferedFile file;
    ASSERT_TRUE(file.Open(kIndex, BufferedFile::kRead));
    std::string line;
    manager_->ReadRecords(
        [&] {
          // Each view points into `line` and holds only until the next line is read.
          return file.ReadLongLine(line) ? std::optional<std::string_view>(line) : std::nullopt;
        },
        [](LineRead) {});
  }

  std::string SavedIndex() const {
    BufferedFile file;
    EXPECT_TRUE(file.Open(kIndex, BufferedFile::kWriteText));
    manager_->WriteRecords(file);
    // The file has to be closed before it is read back, so that all of the index is in it.
    EXPECT_TRUE(file.Close());
    return device_.Read(kIndex);
  }

  // Any other path, less its query, gets a 404.
  void Serve(const std::string& path, ServedReply reply) {
    // The server calls Reply() while a test may be changing the replies, so both take the lock.
    const std::lock_guard lock(replies_mutex_);
    replies_[path] = std::move(reply);
  }

  ServedReply Reply(const ServedRequest& request) {
    const std::lock_guard lock(replies_mutex_);
    // Without a "?" find() gives npos, and substr() keeps the whole target. "/a.png?x=1" is looked
    // up as "/a.png".
    const auto found = replies_.find(request.target.substr(0, request.target.find('?')));
    return found == replies_.end() ? ServedReply{"Not found", 404} : found->second;
  }

  int RequestsFor(const std::string& target) const {
    // Unlike Reply(), this compares the whole target, so a request with a query counts only if the
    // query is given.
    return static_cast<int>(std::ranges::count(server_.Requests(), target, &ServedRequest::target));
  }

  bool Update(LatLon at = kParis, float scale = kLevel13) {
    return manager_->Update(at.Latitude, at.Longitude, scale, false);
  }

  // For a download that waits between its attempts.
  bool UpdateInAHurry() {
    const std::jthread hurry([&](const std::stop_token& stop) {
      // Moves the clock on by 100 at every poll until it is asked to stop. That happens when
      // `hurry` is destroyed, after Update() has given its result, so the waiting inside Update()
      // takes little real time.
      Eventually([&] { return clock_.Advance(100), stop.stop_requested(); });
    });
    return Update();
  }

  void FetchParis(const std::string& colour = "red") {
    Serve(kParisUrl, {Png(colour)});
    Update();
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(device_.Exists(kParisFile));
  }

  // What the maps show at a position: each channel as its top bit, or "none".
  std::string ColourAt(LatLon at) {
    MapCollection& maps = view_->Maps;
    maps.LoadBestMap(at.Latitude, at.Longitude, kLevel13);
    // Maps load in the background, and one that is still loading could be missing from the
    // picture.
    EXPECT_TRUE(Eventually([&] { return !maps.AnyMapLoading(); }));
    MapPixel pixel = kEmptyPixelBit;
    maps.SetScreen(1, 1, &pixel);
    maps.SelectVisibleMaps(kLevel13, at.Latitude);
    MeshCell cell;
    // The four corners of the cell differ on the screen but share one position, so the pixel shows
    // exactly that position.
    for (int i = 0; i < 4; ++i) cell[i] = {i % 2, i / 2, at.Latitude, at.Longitude};
    maps.Render(cell);
    // The maps must let go of `pixel`, a local variable, before this function returns.
    maps.SetScreen(0, 0, nullptr);
    if ((pixel & kEmptyPixelBit) != 0) return "none";
    // Looking at one bit for each channel leaves room for the small colour shifts of JPEG: a red
    // that is slightly off still reads "R--".
    return {pixel & 0x8000 ? 'R' : '-', pixel & 0x400 ? 'G' : '-', pixel & 0x10 ? 'B' : '-'};
  }

  FakeClock clock_{FakeClock::kRunning};
  TempDevice device_;
  BoxRecorder boxes_{Answer::kYes};
  // Members are destroyed in reverse order: the manager before its view, and the server before the
  // replies and the lock that its handler uses.
  std::mutex replies_mutex_;
  std::map<std::string, ServedReply> replies_;
  HttpServer server_{[this](const ServedRequest& request) { return Reply(request); }};
  std::unique_ptr<MapView> view_;
  std::unique_ptr<NetMapManager> manager_;
};

TEST_F(NetMapManagerTest, CachesATileShowsItInPlaceAndAgainAfterARestart) {
  // Two halves of 256 by 128 make one tile, red in the north and blue in the south.
  Serve(kParisUrl, {Convert("-size 256x128 xc:red xc:blue -append png8:-")});
  EXPECT_FALSE(Update());
  // The server sent a PNG, but the cache holds the tile as a JPEG of quality 85.
  EXPECT_EQ(Convert("- -format %m,%w,%h,%Q info:-", device_.Read(kParisFile)), "JPEG,256,256,85");
  EXPECT_EQ(NetTileCount, 1);
  EXPECT_EQ(NetCachedBytes, std::ssize(device_.Read(kParisFile)));
  const std::string index = SavedIndex();
  EXPECT_THAT(index, StartsWith("NetBmpMgr|1|4|16|12|\\WexaNetMaps|0||60|\nURL|0|"));
  EXPECT_THAT(index, HasSubstr("\nNetBmp|2074|2686|13|4|"));

  // The first round sees the map as downloaded, the second as read back from the index and the
  // file. The single request at the end shows that the restart did not download again.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(view_->Maps.MapAt(0)->Name, L"13-00002686-00002074");
    EXPECT_EQ(view_->Maps.MapAt(0)->GroupName, L"OSM-Mapnik-Road");
    EXPECT_EQ(ColourAt(kParis), "R--");
    // The tile reaches from about 48.807 to 48.865 degrees north, so Paris lies in the upper half,
    // 48.81 in the lower, and 48.87 just beyond its edge.
    EXPECT_EQ(ColourAt({48.81, 2.37}), "--B");
    EXPECT_EQ(ColourAt({48.87, 2.2945}), "none");
    StartProgram(index);
    EXPECT_EQ(SavedIndex(), index);
  }
  EXPECT_EQ(RequestsFor(kParisUrl), 1);
}

// As after a kill between the download and the save of the index.
TEST_F(NetMapManagerTest, ATileIsMarkedForTheIndexAndItsFileTakenInWhenTheIndexLacksIt) {
  int changes = 0;
  manager_->IndexChanged = [&] { ++changes; };
  StateFlags2.Clear(TileCacheModified);
  FetchParis();
  EXPECT_TRUE(StateFlags2.Has(TileCacheModified));
  EXPECT_EQ(changes, 1);
  StateFlags2.Clear(TileCacheModified);

  // Both paths resemble those of tiles but name none, so they are neither taken in nor deleted.
  constexpr wchar_t kLookalike[] = L"\\WexaNetMaps\\OSM-Mapnik-Road\\25\\00000001\\00000001.jpg";
  constexpr wchar_t kNotes[] = L"\\WexaNetMaps\\OSM-Mapnik-Road\\13\\notes.jpg";
  device_.Write(kLookalike, "not ours");
  device_.Write(kNotes, "not ours");
  // This index lists no tile, so the file on the device is all that is left of the download.
  StartProgram("NetBmpMgr|1|4|16|12|\\WexaNetMaps|0||60|\n");
  EXPECT_EQ(manager_->AdoptCachedTiles(), 1);
  // The tile is known by now, and a second pass must not count it twice.
  EXPECT_EQ(manager_->AdoptCachedTiles(), 0);
  EXPECT_EQ(NetTileCount, 1);
  EXPECT_EQ(NetCachedBytes, std::ssize(device_.Read(kParisFile)));
  EXPECT_EQ(ColourAt(kParis), "R--");
  EXPECT_THAT(SavedIndex(), HasSubstr("\nNetBmp|2074|2686|13|4|"));
  EXPECT_TRUE(device_.Exists(kLookalike));
  EXPECT_TRUE(device_.Exists(kNotes));
  EXPECT_EQ(RequestsFor(kParisUrl), 1);
}

TEST_F(NetMapManagerTest, SpacesTheRowsEvenlyInLatitudeAndBlendsTheOverlay) {
  manager_->DisplayedSource = 1;
  // The manager fills in *ZM*; for the tile wanted here it becomes 2, hence the paths served
  // below.
  SetUrlTemplate(0, FromUtf8(server_.Url("/base/*ZM*")));
  SetUrlTemplate(1, FromUtf8(server_.Url("/overlay/*ZM*")));
  // Half-way up this tile of the northern hemisphere lies latitude 66.5.
  Serve("/base/2", {Convert("-size 256x128 xc:red xc:blue -append jpg:-")});
  // The tile spans 0 to 180 degrees east. Its left half is clear and lets the base through at 45;
  // the right half covers it with green at 135.
  Serve("/overlay/2", {Convert("-size 128x256 xc:none xc:lime +append png32:-")});
  Update({45, 45}, 1);
  // The samples lie 2 degrees on either side of 66.5. Were the rows taken as even in latitude
  // without being moved, the border would be near 42.5 and both would be red.
  EXPECT_EQ(ColourAt({68.5, 45}), "R--");
  EXPECT_EQ(ColourAt({64.5, 45}), "--B");
  EXPECT_EQ(ColourAt({45, 135}), "-G-");
}

TEST_F(NetMapManagerTest, CachesNothingButASoundTileAndDoesNotAskTwice) {
  const std::string tile = Convert("-size 256x256 plasma: -depth 8 png24:-");
  Serve(kProbeUrl, {Png("gray")});
  // The four replies are the placeholder itself, a good image sent with 404, an image of the wrong
  // size and one cut in half. The probe has to be served before this line, which copies its reply.
  const ServedReply kReplies[] = {{Reply({kProbeUrl})},
                                  {tile, 404},
                                  {Convert("-size 512x512 xc:red png24:-")},
                                  {tile.substr(0, tile.size() / 2)}};
  for (const ServedReply& reply : kReplies) {
    Serve(kParisUrl, reply);
    // A refused tile is not asked for again until a restart, so each reply needs one.
    manager_->Restart();
    EXPECT_FALSE(Update());
    // Nothing is left to ask for, as the total of four requests for four replies confirms.
    EXPECT_TRUE(Update());
    EXPECT_FALSE(device_.Exists(L"\\WexaNetMaps"));
    EXPECT_EQ(view_->Maps.Count(), 0);
  }
  EXPECT_EQ(RequestsFor(kParisUrl), 4);
  // The placeholder is fetched once and outlasts the restarts.
  EXPECT_EQ(RequestsFor(kProbeUrl), 1);
  EXPECT_THAT(SavedIndex(), testing::Not(HasSubstr("NetBmp|")));
}

TEST_F(NetMapManagerTest, WithoutAConnectionItSaysSoOnceAndStopsUntilARestart) {
  const UrlTemplate good = GetUrlTemplate(4);
  SetUrlTemplate(4, L"http://tiles.onion/");  // refused without a look-up
  for (int turn = 0; turn < 3; ++turn) EXPECT_FALSE(UpdateInAHurry());
  // One matcher means exactly one box, although three turns failed.
  EXPECT_THAT(boxes_.Texts(), ElementsAre(testing::Truly([](const std::wstring& text) {
                return text.starts_with(L"Impossible de se connecter!\n");
              })));

  SetUrlTemplate(4, good);
  // A good address alone is not enough, since downloads stay stopped until this call.
  manager_->Restart();
  FetchParis();
}

TEST_F(NetMapManagerTest, ATileRefusedForAWhileIsTriedAgainOnceDownloadsSucceed) {
  const UrlTemplate good = GetUrlTemplate(4);
  SetUrlTemplate(4, FromUtf8(Sprintf("http://127.0.0.1:%d/", UnusedPort())));
  EXPECT_FALSE(UpdateInAHurry());
  EXPECT_FALSE(device_.Exists(kParisFile));

  SetUrlTemplate(4, good);
  Serve(kParisUrl, {Png("red")});
  // At the next coarser zoom the numbers are halved: 2074 / 2 = 1037 and 1409 / 2 = 704.
  Serve("/mapnik_tiles/11/1037/704.png", {Png("blue")});  // the coarser tile, tried in its place
  // How many turns pass before the refused tile gets its next try is left open; 20 only bounds the
  // loop.
  for (int turn = 0; turn < 20 && !device_.Exists(kParisFile); ++turn) Update();
  EXPECT_EQ(ColourAt(kParis), "R--");
  EXPECT_THAT(boxes_.Texts(), ElementsAre());
}

TEST_F(NetMapManagerTest, RefreshesAnExpiredTileAndKeepsItWhenThatFails) {
  FetchParis();
  // The tile is new, so this asks for nothing.
  manager_->RefreshExpired();
  EXPECT_EQ(RequestsFor(kParisUrl), 1);

  clock_.Advance(61 * kDayMs);
  const std::string before = SavedIndex();
  // The first 200 bytes alone are no whole image, so the refresh fails.
  Serve(kParisUrl, {Png("blue").substr(0, 200)});
  manager_->RefreshExpired();
  // A refresh that failed is not repeated in the same run, so the count stays at 2, and the index
  // still describes the old tile.
  manager_->RefreshExpired();
  EXPECT_EQ(RequestsFor(kParisUrl), 2);
  EXPECT_EQ(SavedIndex(), before);

  // The restart forgets the failed try but keeps the expired tile, which is shown until the
  // refresh succeeds.
  StartProgram(before);
  EXPECT_EQ(ColourAt(kParis), "R--");
  Serve(kParisUrl, {Png("blue")});
  manager_->RefreshExpired();
  // The tile is fresh again, so this adds no request.
  manager_->RefreshExpired();
  EXPECT_EQ(RequestsFor(kParisUrl), 3);
  EXPECT_EQ(ColourAt(kParis), "--B");
}

TEST_F(NetMapManagerTest, DropsTheOldestTileAndThoseWhoseMapIsGone) {
  StartProgram(
      "NetBmpMgr|1|4|16|\n"
      "NetBmp|0|0|3|4|100|5|\nNetBmp|1|0|3|4|100|90|\nNetBmp|2|0|3|4|100|7|\nNetBmp|3|0|3|4|100|8|"
      "\n");
  // The last field is the age, so the record with 90 is the oldest tile.
  const std::wstring oldest = TileCachePath({1, 0, 3, 4});
  device_.Write(oldest, "tile");
  const auto maps = view_->Maps.AllMaps();
  view_->Maps.RemoveMap(*maps[2]);
  // Removing one map by hand leaves three tiles, one above the limit, and so the oldest goes too.
  // The two that stay have 100 bytes each, which makes the 200 below.
  manager_->TileLimit = 2;
  Update();
  view_->Maps.TrimMemory(0, 0, 1);
  EXPECT_THAT(view_->Maps.AllMaps(), ElementsAre(maps[0], maps[3]));
  EXPECT_FALSE(device_.Exists(oldest));
  EXPECT_EQ(NetCachedBytes, 200);
}

TEST_F(NetMapManagerTest, RefusesIndexValuesOutOfRange) {
  // The refused records have, in turn, a column, row, level or source out of range, and then a
  // missing field. Level 3 is zoom 2 with 4 columns, so 3 is the last valid column and 4 is one
  // too many.
  StartProgram(
      "NetBmpMgr|1|12|16|\n"
      "URL|12|8|http://a|\n"
      "NetBmp|4|0|3|4|1|1|\nNetBmp|0|-1|3|4|1|1|\nNetBmp|0|0|40|4|1|1|\nNetBmp|0|0|3|12|1|1|\n"
      "NetBmp|0|0|3|6|1|\n"
      "NetBmp|0|0|3|4|1|1|\nNetBmp|0|0|3|6|1|1|\n");
  // The source 12 in the header is refused and saved as 6, and the fields that the short header
  // lacks are filled in.
  EXPECT_THAT(SavedIndex(), StartsWith("NetBmpMgr|1|6|16|12|\\WexaNetMaps|0||60|\n"));
  ASSERT_EQ(view_->Maps.Count(), 2);
  // Of the two sound records only the one of source 6, the displayed one, is enabled.
  EXPECT_FALSE(view_->Maps.MapAt(0)->IsEnabled());
  EXPECT_TRUE(view_->Maps.MapAt(1)->IsEnabled());
}

TEST_F(NetMapManagerTest, TakesSoundTemplatesFromTheUpdateServerOnce) {
  // Only the first entry is sound, and its number 9 fills template 5. The others have a file
  // address, an address that is too long, and no address at all.
  const std::string update =
      "UrlVersion:9:http://five/\r\nUrlVersion:0:file:///etc/passwd\n"
      "UrlVersion:1:http://" +
      std::string(300, 'x') + "\nUrlVersion:2\n";
  const std::array before{GetUrlTemplate(0), GetUrlTemplate(1), GetUrlTemplate(2),
                          GetUrlTemplate(5)};
  const auto now = [] {
    return std::array{GetUrlTemplate(0), GetUrlTemplate(1), GetUrlTemplate(2), GetUrlTemplate(5)};
  };
  manager_->DownloadFlags.Set(DownloadTemplates);
  Serve("//Download/UrlVersion_v01", {update, 500});
  Update({0, 0});
  Serve("//Download/UrlVersion_v01", {update});
  // The failed attempt counts as the one allowed, so the good reply is not even used here.
  // Clearing TemplatesUpdated below permits another.
  Update({10, 10});
  EXPECT_EQ(now(), before);

  manager_->NetManagerFlags.Clear(TemplatesUpdated);
  Update({20, 20});
  EXPECT_THAT(now(), ElementsAre(before[0], before[1], before[2], L"http://five/"));
}

TEST_F(NetMapManagerTest, ChangingTheCacheFolderDeletesOnlyTiles) {
  FetchParis();
  // What is spared: a picture outside any source folder, a name that is no tile's, a folder of no
  // known source, and a tile-like file that can be reached through the link below.
  const std::wstring kSpared[] = {L"\\WexaNetMaps\\holiday.jpg",
                                  L"\\WexaNetMaps\\Google-Sat\\13\\00000001\\notes.jpg",
                                  L"\\WexaNetMaps\\Mine\\13\\00000001\\00000001.jpg",
                                  L"\\Elsewhere\\13\\00000001\\00000001.jpg"};
  for (const std::wstring& path : kSpared) device_.Write(path, "precious");
  // The link has the name of a source folder, so a deletion that followed it would remove the file
  // in \Elsewhere.
  std::filesystem::create_directory_symlink(device_.HostPath(L"\\Elsewhere"),
                                            device_.HostPath(L"\\WexaNetMaps\\OSM-Piste"));

  manager_->SetCacheFolder(L"");
  EXPECT_FALSE(device_.Exists(L"\\WexaNetMaps\\OSM-Mapnik-Road"));
  EXPECT_EQ(view_->Maps.Count(), 0);
  Update();
  EXPECT_TRUE(device_.Exists(L"\\OSM-Mapnik-Road\\13\\00002686\\00002074.jpg"));

  manager_->SetCacheFolder(std::nullopt);
  EXPECT_FALSE(device_.Exists(L"\\OSM-Mapnik-Road"));
  for (const std::wstring& path : kSpared) EXPECT_EQ(device_.Read(path), "precious");
}

TEST_F(NetMapManagerTest, TheThreadStopsInAStalledTransferAndFetchesTheTileAtItsNextStart) {
  // The thread takes no arguments and works on these globals and on the centre and scale of the
  // view.
  MainMapView = view_.get();
  MainNetMapManager = manager_.get();
  view_->Transform.CentreLatitudeDegrees = kParis.Latitude;
  view_->Transform.CentreLongitudeDegrees = kParis.Longitude;
  view_->Transform.CurrentScale = kLevel13;

  // The template update comes before the first tile.
  constexpr char kUpdateUrl[] = "//Download/UrlVersion_v01";
  manager_->DownloadFlags.Set(DownloadTemplates);
  for (const std::string stalled : {kUpdateUrl, kParisUrl}) {
    Serve(stalled, {.ending = ServedReply::kStall});
    StartInternetThread();
    EXPECT_TRUE(Eventually([&] {
      return std::ranges::any_of(server_.Requests(), [&](const ServedRequest& request) {
        // Compares only the beginning, as the target may end in a query.
        return request.target.starts_with(stalled);
      });
    }));
    // Writing the index must not have to wait for the transfer that is stalled at this moment.
    EXPECT_THAT(SavedIndex(), StartsWith("NetBmpMgr|"));
    const std::int64_t start = Ticks();
    StopInternetThread();
    EXPECT_LT(Ticks() - start, 1000) << stalled;
    EXPECT_FALSE(StateFlags2.Has(TileThreadRunning));
    // Replaces the stall, so that the next start gets past this request and on to the one after
    // it.
    Serve(stalled, {"Not found", 404});
  }

  Serve(kParisUrl, {Png("red")});
  StartInternetThread();
  // The thread may be stopped only after the tile has come in, or the colour below would depend on
  // timing.
  EXPECT_TRUE(Eventually([&] { return view_->Maps.HasInternetTiles(); }));
  StopInternetThread();
  EXPECT_EQ(ColourAt(kParis), "R--");
  EXPECT_THAT(boxes_.Texts(), ElementsAre());
}

}  // namespace
}  // namespace wexa
