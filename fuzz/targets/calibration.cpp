// A calibration file, through to its map on the screen and a correction of that map.
#include "harness/fuzz_target.h"
#include "harness/images.h"
#include "harness/session.h"

namespace wexa {
namespace {

// The first byte of the input picks one, modulo four. Both seeds use choice 0 and so zone 32,
// which the metres of the second seed need.
constexpr int kUtmZones[] = {32, 0, -1, 60};

// The four pixel corners run clockwise from the top left, so the places must come in the same
// order: north-west, north-east, south-east, south-west.
std::string CalibrationFile(const std::string& places) {
  return "OziExplorer Map Data File Version 2.2\nLake.png\nC:\\Maps\\lake.png\nMMPNUM,4\n"
         "MMPXY,1,0,0\nMMPXY,2,16,0\nMMPXY,3,16,16\nMMPXY,4,0,16\n" +
         places + "MM1B,10\nIWH,Map Image Width/Height,16,16\n";
}

}  // namespace

std::vector<std::string> MakeSeeds() {
  return {WithChoice(0, CalibrationFile("MMPLL,1,5.99,45.01\nMMPLL,2,6.01,45.01\n"
                                        "MMPLL,3,6.01,44.99\nMMPLL,4,5.99,44.99\n")),
          WithChoice(0, CalibrationFile("MMPLL,1,263000,4988000\nMMPLL,2,264000,4988000\n"
                                        "MMPLL,3,264000,4987000\nMMPLL,4,263000,4987000\n"))};
}

void FuzzOne(std::string_view input) {
  // Being static, the picture is made once per process, and not by a new run of ImageMagick for
  // each input.
  static const std::string image = MakeImage("16x16", {"png8:-"});
  const int zone = kUtmZones[TakeChoice(input) % std::size(kUtmZones)];
  FuzzDevice().Write(L"\\lake.png", image);
  FuzzDevice().Write(L"\\lake.map", input);

  Session session;
  MapView& view = *MainMapView;
  const auto map = view.Maps.AddMap();
  // Without a calibration there is no place to draw the map at, so the input ends here.
  if (map->ImportOziMap(L"\\lake.map", zone) != OziResult::kCalibrated) return;
  map->SetEnabled(true);
  session.Walk(1);
  session.Paint();

  // The input may have put the map far from the walk, so the view is moved to it before the last
  // Paint.
  const LatLon centre = view.Maps.GroupBounds(0).Centre;
  view.StartManualPan();
  // The view counts in half turns with longitude first: 45 degrees north becomes 45 / 180 = 0.25.
  view.SetCentre({centre.Longitude / kDegreesPerHalfTurn, centre.Latitude / kDegreesPerHalfTurn});
  view.ModeFlags.Set(ModeZoomToMap);
  view.Maps.RecalibrateGroup(0, 0.1, -0.1, 0.2, /*enable=*/true);
  session.Paint();
}

}  // namespace wexa
