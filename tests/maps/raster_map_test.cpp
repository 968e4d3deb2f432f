/*
 * Checks a raster map from its record and header through loading, drawing and unloading. Most
 * tests use one small image with a different colour in each quarter, so that four sampled pixels
 * show which way round it was drawn. Adding a map reads its file at once and can already fail
 * there; the pixels come later, when Load starts a background load and waits for it. MapImageBytes
 * is a global count, so a test that expects zero needs its images released first.
 */
#include "maps/raster_map.h"

#include "core/files/buffered_file.h"
#include "maps_fixture.h"

namespace wexa {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr MapPixel kRed = PackPixel(255, 0, 0);
constexpr MapPixel kGreen = PackPixel(0, 255, 0);
constexpr MapPixel kBlue = PackPixel(0, 0, 255);
constexpr MapPixel kPaper = PackPixel(255, 255, 255);
// The extra bit tells screen that no map has painted from the white of an image, which has the
// same colour.
constexpr MapPixel kEmpty = kPaper | kEmptyPixelBit;

// Red and green above, blue and white below.
const std::string kQuarters =
    "-size 32x32 ( xc:red xc:lime +append ) ( xc:blue xc:white +append ) -append ";

class RasterMapTest : public MapsFixture {
 protected:
  // The file is written before the map is added, because a map whose image is missing then fails
  // at once.
  std::shared_ptr<RasterMap> AddQuarters(const std::string& format = "png24:-") {
    device_.Write(L"\\Card\\Maps\\city.png", Convert(kQuarters + format));
    return Add(L"\\Card\\Maps\\city.png", Square(1, 0));
  }

  std::vector<MapPixel> Quarters() const { return {At(8, 8), At(56, 8), At(8, 56), At(56, 56)}; }
};

TEST_F(RasterMapTest, ReadsItsHeaderAndSurvivesItsRecord) {
  const auto map = AddQuarters("png8:-");
  EXPECT_EQ(map->State(), MapState::kPending);
  EXPECT_EQ(map->GroupName, L"Maps");
  EXPECT_EQ(Add(L"\\root.png", Square(1, 0), {1, 1, 1})->GroupName, L"\\");

  BufferedFile file;
  ASSERT_TRUE(file.Open(L"\\maps.txt", BufferedFile::kWriteText));
  map->WriteRecord(file);
  ASSERT_TRUE(file.Close());
  // Each text follows its length, 4 for city and 19 for the path. The corners come next, latitude
  // before longitude, from top left to bottom right.
  const std::string fields =
      "4|city|19|\\Card\\Maps\\city.png|1|1.00000000|0.00000000|1.00000000|1.00000000|"
      "0.00000000|0.00000000|0.00000000|1.00000000|";
  EXPECT_EQ(device_.Read(L"\\maps.txt"), "GPSBmp4|" + fields + "64|64|1|267008|\n");

  // The record as written, one that ends before the size, and one whose size is out of range: the
  // last two must get 64 by 64 from the image itself.
  for (const std::string& line : {device_.Read(L"\\maps.txt"), "GPSBmp3|" + fields,
                                  "GPSBmp4|" + fields + "-5|2000000000|7|0|"}) {
    ASSERT_EQ(maps_.AddMapFromRecord(line), LineRead::kTaken);
    const MapSettings read = maps_.AllMaps().back()->Settings();
    EXPECT_EQ(read.Size, (MapImageSize{64, 64, 1})) << line;
    EXPECT_EQ(read.Corners[kTopRight].Longitude, 1);
  }
  // An unknown tag is declined, not treated as a damaged record, so that another reader can take
  // the line.
  EXPECT_EQ(maps_.AddMapFromRecord("GPSBmp5|" + fields), LineRead::kNotMine);
}

TEST_F(RasterMapTest, RendersNorthUpAndTurnedInBothDepths) {
  for (const char* format : {"png24:-", "png8:-"}) {
    const auto map = AddQuarters(format);
    ASSERT_EQ(Load(*map), MapState::kLoaded);
    Paint(Square(1, 0));
    EXPECT_THAT(Quarters(), ElementsAre(kRed, kGreen, kBlue, kPaper));
    EXPECT_EQ(std::ranges::count(screen_, kEmpty), 0);

    // The top left of the screen now shows latitude 1, longitude 1, the green corner of the image,
    // and the top right shows latitude 0, longitude 1, the white one.
    Paint({{{1, 1}, {0, 1}, {1, 0}, {0, 0}}});  // east up
    EXPECT_THAT(Quarters(), ElementsAre(kGreen, kPaper, kRed, kBlue));

    // The middle of the top edge lies at latitude 1, longitude 1, so the image stands on its
    // corner as a diamond. The corners of the screen miss it: pixel 8, 8 is at latitude 1.25.
    Paint({{{1.5, 0.5}, {0.5, 1.5}, {0.5, -0.5}, {-0.5, 0.5}}});  // north-east up, and smaller
    EXPECT_THAT(Quarters(), Each(kEmpty));
    EXPECT_THAT((std::array{At(32, 8), At(56, 32), At(32, 56), At(8, 32)}),
                ElementsAre(kGreen, kPaper, kBlue, kRed));

    // Without this the map of the first depth would still be listed, and could be drawn, when the
    // second is tested.
    maps_.RemoveMap(*map);
    EXPECT_EQ(MapImageBytes, 0);
  }
}

TEST_F(RasterMapTest, AWorseMapFillsOnlyWhatTheBetterOneLeaves) {
  device_.Write(L"\\coarse.png", Convert("-size 64x64 xc:black png24:-"));
  // Ten degrees on 64 pixels, against one degree for the fine map, so the fine one has ten times
  // the detail.
  Load(*Add(L"\\coarse.png", Square(5, -5, 10)));
  const auto fine = AddQuarters();
  Load(*fine);

  // The view runs from longitude 0.5 to 1.5: its left half shows the right half of the fine map,
  // and the rest falls to the black one.
  Paint(Square(1, 0.5));
  EXPECT_THAT(Quarters(), ElementsAre(kGreen, 0, kPaper, 0));
  EXPECT_EQ(fine->TileAge, 1);
  // At 1000 pixels to half a turn a degree takes about 5.6 pixels. The coarse map, with 6.4, is
  // near enough to that to be drawn over the whole screen.
  Paint(Square(1, 0.5), 1000);
  EXPECT_THAT(screen_, Each(0));
  EXPECT_EQ(maps_.MaxLoadedMaps, 18);
}

TEST_F(RasterMapTest, FindsASmallMapInAHugeCellAndStaysInsideTheScreen) {
  Load(*AddQuarters());
  // A screen pixel spans 1280 / 64 = 20 degrees, so the one-degree image can fill no more than
  // one. Column 32 lies at -639.75 + 32 * 20 = 0.25 degrees east, in the left half of the image.
  Paint(Square(640.25, -639.75, 1280));  // 80,000 image pixels a side
  EXPECT_EQ(At(32, 31), kBlue);
  EXPECT_EQ(std::ranges::count(screen_, kEmpty), kSide * kSide - 1);

  maps_.ClearScreen(kWhite);
  // The cell reaches 64 pixels past each edge of the screen, which shows the middle third of it.
  // The quarters still meet at 96 - 64 = 32, the centre. Render uses the maps that Paint selected
  // above.
  maps_.Render({{{-64, -64, 1, 0}, {128, -64, 1, 1}, {-64, 128, 0, 0}, {128, 128, 0, 1}}});
  EXPECT_THAT(Quarters(), ElementsAre(kRed, kGreen, kBlue, kPaper));
}

TEST_F(RasterMapTest, AnotherColourModeLoadsTheImageAnew) {
  const auto map = AddQuarters();
  const struct {
    MapColourMode mode;
    MapPixel red;
    MapPixel paper;
  } kCases[] = {{MapColourMode::kInverted, PackPixel(0, 255, 255), 0},
                {MapColourMode::kNight, PackPixel(215, 0, 0), 0},
                {MapColourMode::kDarkened, PackPixel(215, 0, 0), PackPixel(215, 215, 215)}};
  for (const auto& [mode, red, paper] : kCases) {
    maps_.SetColourMode(mode);
    EXPECT_EQ(map->State(), MapState::kPending);
    Load(*map);
    Paint(Square(1, 0));
    EXPECT_EQ(At(8, 8), red);
    EXPECT_EQ(At(56, 56), paper);
  }
}

TEST_F(RasterMapTest, ReportsEachFailureOnceAndTriesAgainWhenConfigured) {
  RasterMap::SetLoadPromptFlags(PlainLoadErrors);
  const std::string image = Convert(kQuarters + "bmp3:-");
  device_.Write(L"\\text.gif", "not an image");
  // Half the file still has its whole header, so this map passes when it is added and fails when
  // its pixels are read.
  device_.Write(L"\\cut.bmp", image.substr(0, image.size() / 2));
  EXPECT_EQ(Add(L"\\none.jpg", Square(1, 0))->State(), MapState::kNotLoaded);
  EXPECT_EQ(Add(L"\\text.gif", Square(1, 0))->State(), MapState::kNotLoaded);
  const auto cut = Add(L"\\cut.bmp", Square(1, 0));
  EXPECT_EQ(Load(*cut), MapState::kNotLoaded);
  // A second attempt on the same broken file fails again but adds no fourth message to the list
  // below.
  EXPECT_EQ(Load(*cut), MapState::kNotLoaded);
  EXPECT_THAT(boxes_.Texts(),
              ElementsAre(L"Unable to open file \\none.jpg", L"Unsupported format in \\text.gif",
                          L"Error during loading of \\cut.bmp"));
  // Maps that failed are not offered for drawing, so they are not loaded again for each picture.
  EXPECT_TRUE(maps_.RankMaps(0.5, 0.5, 1000).empty());
  EXPECT_EQ(MapImageBytes, 0);

  device_.Write(L"\\cut.bmp", image);
  // Enabling the map again clears the failure, and the repaired file gets its new chance.
  cut->SetEnabled(true);
  EXPECT_THAT(maps_.RankMaps(0.5, 0.5, 1000), ElementsAre(cut));
  EXPECT_EQ(Load(*cut), MapState::kLoaded);
}

TEST_F(RasterMapTest, AsksOnceToRemoveUnreadableMaps) {
  Add(L"\\first.png", Square(1, 0));
  Add(L"\\second.png", Square(1, 0));
  const auto tile = Add(L"\\tile.jpg", Square(1, 0), {256, 256, 2}, {MapEnabled, MapInternetTile});
  EXPECT_EQ(Load(*tile), MapState::kRemoved);
  EXPECT_THAT(boxes_.Texts(),
              ElementsAre(L"Unable to load some maps! Do you want to remove these maps"));

  // With this flag the removed maps stay listed through a trim. Once it is cleared, the next trim
  // drops the two ordinary maps.
  maps_.CollectionFlags.Set(CollectionKeepRemoved);
  maps_.TrimMemory(0, 0, 1000);
  EXPECT_EQ(maps_.Count(), 3);
  maps_.CollectionFlags.Clear(CollectionKeepRemoved);
  maps_.TrimMemory(0, 0, 1000);
  EXPECT_THAT(maps_.AllMaps(), ElementsAre(tile));  // for the tile manager to evict
}

TEST_F(RasterMapTest, AStoppedLoadLeavesNoMessageAndNoMemory) {
  // A large progressive JPEG takes several passes to decode, which leaves time to stop it half
  // way.
  device_.Write(L"\\big.jpg", Convert("-size 2000x2000 xc:red -interlace JPEG jpg:-"));
  const auto first = Add(L"\\big.jpg", Square(1, 0));
  const auto second = Add(L"\\big.jpg", Square(1, 0));
  first->StartLoading();
  second->StartLoading();
  // Waits until pixel memory has been taken, so that the stop falls into a running load.
  ASSERT_TRUE(Eventually([] { return MapImageBytes > 0; }));
  second->Unload();
  first->Unload();
  EXPECT_EQ(first->State(), MapState::kPending);
  // Read straight after Unload, with no wait: the memory must be released by the time Unload
  // returns.
  EXPECT_EQ(MapImageBytes, 0);
  EXPECT_THAT(boxes_.Texts(), ElementsAre());
  EXPECT_EQ(Load(*second), MapState::kLoaded);
}

}  // namespace
}  // namespace wexa
