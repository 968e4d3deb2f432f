/*
 * Puts map images on the device, brings them in through the dialogs or the program's own files,
 * and judges the result by colours in screenshots. Several journeys first set a scale of one metre
 * a pixel, so that an offset from the centre of the view is also a distance in metres from the
 * fix. Spots a few pixels to either side of an edge then show that a map lies where its
 * calibration puts it. InEarlierRun wraps a first run of the program, and the start after it shows
 * what was kept on disk.
 */
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "resources/dialogs/file_select.h"
#include "resources/dialogs/map_correction.h"
#include "resources/dialogs/map_dialog.h"
#include "resources/dialogs/maps_list.h"
#include "resources/dialogs/utm_zone.h"
#include "support/eventually.h"
#include "support/image_magick.h"
#include "support/ozi_calibration.h"

namespace wexa {
namespace {

using maps_list::kTree;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Colour kMagenta{255, 0, 255};
constexpr Colour kCyan{0, 255, 255};

// Metres from FixAt(), 200 high.
MapEdges EdgesAt(double west, double east) {
  // FixAt takes metres north and then metres east, while MapEdges is filled in the order west,
  // south, east, north.
  const SimulatedFix south_west = FixAt(-100, west);
  const SimulatedFix north_east = FixAt(100, east);
  return {south_west.longitude, south_west.latitude, north_east.longitude, north_east.latitude};
}

class Maps : public Journey {
 protected:
  void OpenList() { OpenFromMainMenu({L"Advanced Setup", L"Maps"}); }

  void ShowAMetreAPixel() {
    ui->Call([] {
      MainMapView->SetManualZoom();
      // The scale counts pixels in a half turn, so giving it the metres in a half turn makes one
      // pixel one metre. Manual zoom is set first so that auto zoom does not pick another scale.
      MainMapView->Transform.UserScale = kMetresPerHalfTurn;
    });
  }

  // Whether the screen shows about that colour at that offset from the centre of the view.
  bool Shows(const Bitmap& screen, PixelPoint offset, Colour wanted) {
    // MapCentre() does not count the title bar but the screenshot includes it, so its height is
    // added.
    const Colour shown =
        ToColour(screen.At(MapCentre() + offset + PixelPoint{0, TitleBarHeight()}));
    // JPEG does not keep colours exactly. A channel may be off by up to 15: 240 still passes for
    // 255, and 239 does not.
    return std::max({std::abs(shown.red - wanted.red), std::abs(shown.green - wanted.green),
                     std::abs(shown.blue - wanted.blue)}) < 16;
  }

  // Of the maps at these offsets from the centre of the view; none for the bare background.
  void WaitForColours(std::initializer_list<std::pair<PixelPoint, std::optional<Colour>>> spots) {
    // Maps load and appear over time, so each try moves the clock on and takes a new picture. All
    // spots must match in the same picture.
    const auto all_shown = [&] {
      clock.Advance(300);
      const Bitmap screen = ui->Screenshot();
      return std::ranges::all_of(spots, [&](const auto& spot) {
        return Shows(screen, spot.first, spot.second.value_or(kWhite));
      });
    };
    EXPECT_TRUE(Eventually(all_shown));
  }
};

TEST_F(Maps, AFolderOfCalibrationFilesIsImportedDrawnAndKept) {
  device.Write(L"\\Alps\\west.png", Convert("-size 200x200 xc:magenta png24:-"));
  device.Write(L"\\Alps\\west.map", OziCalibration("west.png", 200, EdgesAt(-160, 40)));
  device.Write(L"\\Alps\\More\\east.jpg", Convert("-size 200x200 xc:cyan jpg:-"));
  device.Write(L"\\Alps\\More\\east.map", OziCalibration("east.jpg", 200, EdgesAt(40, 240)));
  // The two maps meet 40 m east of the fix, so 36 is magenta and 44 is cyan. Both end 100 m south
  // of it, so at 96 there is still map and at 104 the background.
  const auto expect_both_maps = [&] {
    ShowAMetreAPixel();
    WaitForColours({{{36, 50}, kMagenta}, {{44, 50}, kCyan}, {{44, 96}, kCyan}, {{44, 104}, {}}});
  };
  InEarlierRun([&] {
    StartWithFix();
    OpenList();
    ui->Press(L"Import a dir.");
    ui->PickTreeEntry(file_select::kTree, {L"\\", L"Alps"});
    ui->Press(L"OK");
    ui->Press(L"Yes");
    // One of the two lies in the folder More, below the one chosen, so the import goes into
    // subfolders.
    EXPECT_EQ(ui->BoxText(), L" 2 files imported");
    ui->Press(L"OK");
    EXPECT_THAT(ui->TreeLines(kTree), ElementsAre(L"Alps", L"More"));
    ui->Press(L"Back");
    EXPECT_TRUE(IsOnMap());
    expect_both_maps();
    Quit();
  });
  // Nothing is imported in this second run, so the colours can only come from what the first one
  // saved.
  StartWithFix();
  expect_both_maps();
}

// The zone is a setting like any other: it is on disk within a second, so a kill keeps it too.
TEST_F(Maps, TheZoneChosenAtAnImportIsKeptAfterAKill) {
  device.Write(L"\\Sydney\\harbour.png", Convert("-size 100x100 xc:magenta png24:-"));
  // These edges are metres of a UTM grid rather than degrees. The same numbers occur in every zone
  // and in both hemispheres, so the import has to ask for them.
  device.Write(L"\\Sydney\\harbour.map",
               OziCalibration("harbour.png", 100, {330'000, 6'250'000, 331'000, 6'251'000}));
  InEarlierRun([&] {
    Start();
    // The settings are read before the import, so that a difference later shows that the new zone
    // has reached the disk.
    const std::string settings = device.Config();
    OpenList();
    ui->Press(L"Import a dir.");
    ui->PickTreeEntry(file_select::kTree, {L"\\", L"Sydney"});
    ui->Press(L"OK");
    ui->Press(L"No");
    ui->Type(utm_zone::kZone, L"56");
    ui->Tick(L"South hemisphere");
    ui->Press(L"OK");
    EXPECT_EQ(ui->BoxText(), L" 1 files imported");
    ui->Press(L"OK");
    ui->Press(L"Back");
    EXPECT_TRUE(Eventually([&] {
      clock.Advance(500);
      return device.Config() != settings;
    }));
  });
  Start();
  // The southern hemisphere is kept as the sign: zone 56 with the box ticked becomes -56.
  EXPECT_EQ(ui->Call([] { return MainMapView->UtmZone; }), -56);
}

TEST_F(Maps, AMapTooBigForTheMemoryAllowedSaysSoAndLoadsOnceThereIsMore) {
  device.Write(L"\\big.png", Convert("-size 2000x2000 xc:magenta png24:-"));
  const MapEdges edges = EdgesAt(-1000, 1000);
  device.WriteProgramFile(
      L"WexaVelmora.wgm",
      Sprintf("DIZEvi|Bmp|GPSBmp3|3|big|8|\\big.png|1|%.8f|%.8f|%.8f|%.8f|%.8f|%.8f|%.8f|%.8f|\n",
              edges.north, edges.west, edges.north, edges.east, edges.south, edges.west,
              edges.south, edges.east));
  device.AddConfig("Global3|44|2|0||");  // 2 Mb, and the image needs 8
  UseReceiver();
  Launch();
  // The box comes up during the start and has to be answered before the wait for the map.
  EXPECT_EQ(ui->WaitForBox(), L"Not enought memoiry to load \\big.png");
  Inspect("map-memory-short");
  ui->Press(L"OK");
  WaitForMap();
  SendFix(FixAt());
  const auto state = [&] {
    return ui->Call([] { return MainMapView->Maps.AllMaps()[0]->State(); });
  };
  EXPECT_EQ(state(), MapState::kOutOfMemory);
  OpenList();
  ui->PickTreeEntry(kTree, {L"\\", L"big"});
  Inspect("maps-list-memory-short");
  while (!IsOnMap()) ui->Press(L"Back");

  // A budget above the 8 that the image needs is enough: the map loads in the same run, without a
  // new start or import.
  ui->Call([] { MainMapView->Maps.MemoryBudgetMB = 16; });
  ShowAMetreAPixel();
  WaitForColours({{{40, 40}, kMagenta}, {{-40, -40}, kMagenta}});
  EXPECT_EQ(state(), MapState::kLoaded);
}

TEST_F(Maps, AMapIsCalibratedByHandAndCorrected) {
  // The seam lies a quarter of the way across. On a map from -240 to 240 m that is -120 m, or 60
  // pixels left of the centre at two metres a pixel, between the spots at -63 and -57. The lower
  // edge, 100 m south, is 50 pixels down, between 47 and 53.
  device.Write(L"\\lake.png",
               Convert("-size 25x100 xc:magenta -size 75x100 xc:cyan +append png24:-"));
  Start();
  MainMapView->SetCoordinateFormat(CoordinateFormat::kDegrees);
  OpenList();
  ui->Press(L"New");
  ui->Press(L">");
  ui->PickTreeEntry(file_select::kTree, {L"\\", L"lake.png"});
  ui->Press(L"OK");
  const MapEdges edges = EdgesAt(-240, 240);
  // This counts on the corners being numbered 0 to 3 in this order, as the dialog's buttons are:
  // those below kBottomLeft are northern, and the even ones western.
  for (const MapCorner corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
    ui->Press(map_dialog::kUpLeft + int{corner});
    ui->Type(kLatitudeField, Sprintf(L"%.6f", corner < kBottomLeft ? edges.north : edges.south));
    ui->Type(kLongitudeField, Sprintf(L"%.6f", corner % 2 == 0 ? edges.west : edges.east));
  }
  EXPECT_EQ(BannerAfter([&] { ui->Press(L"Save and test"); }),
            L"Click on screen to go back\nto map setup");
  // Its 480 m span the screen, at two metres a pixel.
  WaitForColours({{{-63, 30}, kMagenta}, {{-57, 30}, kCyan}, {{-57, 47}, kCyan}, {{-57, 53}, {}}});
  EXPECT_THAT(device.ReadProgramFile(L"WexaVelmora.wgm"), HasSubstr("|4|lake|9|\\lake.png|1|"));

  HoldPen();
  // No name was typed; it comes from the name of the image file.
  EXPECT_EQ(ui->Text(map_dialog::kNameField), L"lake");
  ui->Press(L"Cancel");

  OpenList();
  ui->PickTreeEntry(kTree, {L"\\", L"lake"});
  ui->Press(L"Correct");
  ui->Type(map_correction::kStepField, L"40");
  // Two steps of 40 m east are 40 pixels and one south is 20, so the seam moves from -60 to -20
  // and the lower edge from 50 to 70. The spots below lie 3 pixels to either side.
  for (const wchar_t* button : {L"To East", L"To East", L"South"}) ui->Press(button);
  ui->Press(L"Apply and test");
  WaitForColours({{{-23, 30}, kMagenta}, {{-17, 30}, kCyan}, {{-17, 67}, kCyan}, {{-17, 73}, {}}});
  HoldPen();
  EXPECT_EQ(ui->Text(map_correction::kSummary), L"Correct: lake");
}

TEST_F(Maps, ATileGoesWithItsMapAndCannotBeUpdated) {
  constexpr wchar_t kTile[] = L"\\WexaNetMaps\\OSM-Mapnik-Road\\13\\00002686\\00002074.jpg";
  device.Write(kTile, Convert("-size 256x256 xc:cyan jpg:-"));
  // The record names the tile by the same numbers as its path, in another order and without the
  // leading zeros.
  device.WriteProgramFile(
      L"WexaVelmora.net",
      "NetBmpMgr|0|4|16|12|\\WexaNetMaps|0||60|\nNetBmp|2074|2686|13|4|900|1|\n");
  Start();
  OpenList();
  ui->PickTreeEntry(kTree, {L"OSM-Mapnik-Road", L"13-00002686-00002074"});
  EXPECT_FALSE(ui->IsEnabled(L"Update"));
  ui->Press(L"Delete");
  ui->Press(L"Yes");
  ui->Press(L"Back");
  // Deleting has to remove both the picture and its record in the program's file.
  EXPECT_FALSE(device.Exists(kTile));
  EXPECT_THAT(device.ReadProgramFile(L"WexaVelmora.net"), testing::Not(HasSubstr("NetBmp|")));
}

}  // namespace
}  // namespace wexa
