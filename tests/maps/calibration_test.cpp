/*
 * Checks how a calibration ties the four corners of a map to its image, how it rates a map for a
 * place and a resolution, and how an OziExplorer file becomes such a calibration. The first tests
 * use Calibration directly through Calibrate. The import tests write a text to a temporary device,
 * import it into one RasterMap and look at the result code, name, path and corners. Their bad
 * inputs are made by changing one spot in a good file.
 */
#include "maps/calibration/calibration.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/no_value.h"
#include "core/text/format.h"
#include "maps/raster_map.h"
#include "support/child_process.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

// Corners are latitude and longitude, in the order top left, top right, bottom left, bottom right.
constexpr MapCorners kNorthUp{{{49, 2}, {49, 3}, {48, 2}, {48, 3}}};

// With 1001 pixels a side, the outermost pixels are 0 and 1000, which gives round numbers to
// expect.
Calibration Calibrate(const MapCorners& corners, int side = 1001) {
  Calibration calibration(corners);
  calibration.ComputeScale(side, side);
  return calibration;
}

void ExpectCorners(const MapCorners& actual, const MapCorners& expected, double tolerance) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(actual[i].Latitude, expected[i].Latitude, tolerance) << "corner " << i;
    EXPECT_NEAR(actual[i].Longitude, expected[i].Longitude, tolerance) << "corner " << i;
  }
}

TEST(CalibrationTest, PutsTheCornersOfAnyShapeOnTheCornersOfTheImage) {
  const MapCorners kShapes[] = {
      kNorthUp,
      {{{49, 2.2}, {49.1, 2.9}, {48, 2}, {47.8, 3.1}}},  // no two edges parallel
      {{{49, 3}, {48, 3}, {49, 2}, {48, 2}}},            // east up
  };
  // Y counts from the bottom of the image: the first two corners, those of the top edge, are at
  // 1000.
  const ImagePosition kExpected[] = {{0, 1000}, {1000, 1000}, {0, 0}, {1000, 0}};
  for (const MapCorners& corners : kShapes) {
    for (int i = 0; i < 4; ++i) {
      const auto pixel = Calibrate(corners).ToPixel(corners[i]);
      ASSERT_TRUE(pixel);
      EXPECT_NEAR(pixel->X, kExpected[i].X, 0.01);
      EXPECT_NEAR(pixel->Y, kExpected[i].Y, 0.01);
    }
  }
}

TEST(CalibrationTest, MeasuresFromTheCentreInsideAndFromTheEdgeOutside) {
  const Calibration map = Calibrate(kNorthUp);
  EXPECT_TRUE(map.DistanceTo({49, 2.5}).Inside);
  // The point lies on the top edge, half a degree from the centre at 48.5, and still counts as
  // inside. Ratings are in shares of 180 degrees.
  EXPECT_DOUBLE_EQ(map.DistanceTo({49, 2.5}).Rating, 0.5 / 180);
  EXPECT_FALSE(map.DistanceTo({49.25, 2.5}).Inside);
  // A quarter of a degree beyond the edge rates lower than the inside point above, so ratings
  // compare only among points with the same `Inside`.
  EXPECT_DOUBLE_EQ(map.DistanceTo({49.25, 2.5}).Rating, 0.25 / 180);
}

TEST(CalibrationTest, RatesACoarserMapWorseThanAFinerOneAndADegenerateOneWorst) {
  const Calibration map = Calibrate(kNorthUp, 1000);
  // The map has 1000 pixels per degree, 180'000 per 180 degrees. Both requests are off by a factor
  // of ten: a map too fine rates 10 - 1 = 9, one too coarse twice that.
  EXPECT_NEAR(map.RateResolution(18'000), 9, 1e-3);
  EXPECT_NEAR(map.RateResolution(1'800'000), 18, 1e-3);
  EXPECT_EQ(Calibrate(kNorthUp, 0).RateResolution(1000), NoValue);
  EXPECT_EQ(Calibrate(MapCorners{}).RateResolution(1000), NoValue);
  // Four equal corners enclose nothing, not even the point they share.
  EXPECT_FALSE(Calibrate(MapCorners{}).Contains({0, 0}));
}

constexpr char kOziFile[] =
    "OziExplorer Map Data File Version 2.2\r\n"
    "\xCEle de France.tif\r\n"
    "C:\\Scans\\PARIS.TIF\r\n"
    "WGS 84,WGS 84,   0.0000,   0.0000,WGS 84\r\n"
    "MMPNUM,4\r\n"
    "MMPXY,1,100,100\r\nMMPXY,2,900,100\r\nMMPXY,3,900,900\r\nMMPXY,4,100,900\r\n"
    "MMPLL,1,   2.1,  48.9\r\nMMPLL,2,   2.9,  48.9\r\n"
    "MMPLL,3,   2.9,  48.1\r\nMMPLL,4,   2.1,  48.1\r\n"
    "MM1B,73.5\r\n"
    "IWH,Map Image Width/Height,1000,1000\r\n";

class OziImportTest : public testing::Test {
 protected:
  // Repeated calls import into the same map, so a test can see what a later import changes or
  // leaves.
  OziResult Import(std::string_view text, int zone = 0) {
    device_.Write(L"\\Maps\\paris.map", text);
    return map_.ImportOziMap(L"\\Maps\\paris.map", zone);
  }

  TempDevice device_;
  RasterMap map_;
};

TEST_F(OziImportTest, ExtrapolatesTheCornersAndFindsTheImageBesideTheFile) {
  ASSERT_EQ(Import(kOziFile), OziResult::kCalibrated);
  // Without an image the calibration still succeeds, and the path stays empty.
  EXPECT_EQ(map_.Path(), L"");

  device_.Write(L"\\Maps\\paris.png", "image");
  ASSERT_EQ(Import(kOziFile), OziResult::kCalibrated);
  // The name is the title line without its extension, its byte CE read as Î. The path takes the
  // file name from the third line and the extension from the image that exists.
  EXPECT_EQ(map_.Name, L"Île de France");
  EXPECT_EQ(map_.Path(), L"\\Maps\\PARIS.png");
  EXPECT_EQ(map_.State(), MapState::kDisabled);
  ExpectCorners(map_.Settings().Corners, kNorthUp, 1e-9);
}

TEST_F(OziImportTest, FindsTheImageBesideTheFileWhateverPathItNames) {
  device_.Write(L"\\Maps\\paris.png", "image");
  // What follows the last separator counts, whether that is a slash or a backslash.
  for (const char* named :
       {"PARIS.TIF", "/home/me/scans/PARIS.TIF", "C:\\Scans/Old\\PARIS.TIF", "../PARIS.TIF"}) {
    std::string file = kOziFile;
    const std::string_view kNamed = "C:\\Scans\\PARIS.TIF";
    file.replace(file.find(kNamed), kNamed.size(), named);
    ASSERT_EQ(Import(file), OziResult::kCalibrated) << named;
    EXPECT_EQ(map_.Path(), L"\\Maps\\PARIS.png") << named;
  }
}

TEST_F(OziImportTest, UtmPointsNeedAZoneAndAgreeWithGeoConvert) {
  std::string file = "OziExplorer Map Data File\ntitle\nimage.gif\nMMPNUM,4\n";
  MapCorners expected;
  // Runs through the points in the order of the corners: i = 3 is pixel (800, 600), 8000 m east
  // and 6000 m south of the first. The points are themselves the corners expected, and the file
  // states no image size.
  for (int i = 0; i < 4; ++i) {
    const int easting = 330'000 + i % 2 * 8000;
    const int northing = 6'256'000 - i / 2 * 6000;
    file += Sprintf("MMPXY,%d,%d,%d\nMMPLL,%d,%d,%d\n", i + 1, i % 2 * 800, i / 2 * 600, i + 1,
                    easting, northing);
    // The tool prints latitude and longitude in decimal degrees. The small s after the zone stands
    // for the southern hemisphere.
    std::istringstream(
        ToolOutput({"GeoConvert", "-p", "4"}, Sprintf("56s %d %d\n", easting, northing))) >>
        expected[i].Latitude >> expected[i].Longitude;
  }
  EXPECT_EQ(Import(file), OziResult::kNeedsUtmZone);
  // A negative zone is a southern one. Without a zone, as in the import above, metres cannot be
  // turned into degrees.
  ASSERT_EQ(Import(file, -56), OziResult::kCalibrated);
  ExpectCorners(map_.Settings().Corners, expected, 1e-6);
}

TEST_F(OziImportTest, NamesWhatIsWrongAndLeavesTheMapAlone) {
  // Each case replaces the first place where `good` occurs. In the last one, the left side runs
  // from (100, 900) to (450, 112.5), 350 across for 787.5 up; 50 more across take the last 112.5,
  // so it reaches (500, 0), where the right side arrives too.
  const struct {
    std::string_view good;
    std::string_view bad;
    OziResult result;
  } kCases[] = {
      {"OziExplorer Map", "Another", OziResult::kNotACalibrationFile},
      {"MMPNUM", "", OziResult::kNoPointCount},
      {"MMPNUM,4", "MMPNUM", OziResult::kBadPointCount},
      {"MMPNUM,4", "MMPNUM,9", OziResult::kNotFourPoints},
      {"1,100,100", "1,100", OziResult::kBadPointLine},
      {"MMPXY,4", "MMPXY,5", OziResult::kBadPointNumber},
      {"MMPXY,4", "MMPZZ,4", OziResult::kUnknownPointTag},
      {"MMPLL,4", "MMPLL,3", OziResult::kIncompletePoint},
      {"2,900,100", "2,200,100", OziResult::kPointsNotInQuadrants},
      {"1000,1000", "1000", OziResult::kBadImageSize},
      {"IWH", "", OziResult::kNoImageSize},
      // The sides of this trapezium meet on the top edge of the image.
      {"100,100\r\nMMPXY,2,900,100", "450,112.5\r\nMMPXY,2,550,112.5",
       OziResult::kDegeneratePoints},
  };
  for (const auto& [good, bad, result] : kCases) {
    std::string file = kOziFile;
    EXPECT_EQ(Import(file.replace(file.find(good), good.size(), bad)), result) << bad;
  }
  EXPECT_EQ(map_.ImportOziMap(L"\\missing.map", 0), OziResult::kCannotOpen);
  // All the failed imports went into this one map, which must still have no name and the corners
  // of a fresh calibration.
  EXPECT_EQ(map_.Name, L"");
  ExpectCorners(map_.Settings().Corners, Calibration().Corners(), 0);
}

}  // namespace
}  // namespace wexa
