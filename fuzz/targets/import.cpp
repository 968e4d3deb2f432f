// A KML, CSV, ASC or GPX file, imported as points and a track or as a route.
#include "app/exchange/import_file.h"
#include "harness/fuzz_target.h"
#include "harness/session.h"

namespace wexa {
namespace {

// The bits of the choice.
constexpr unsigned kFormatBits = 0x3;
// The format takes the two lowest bits, so this is the next one. A choice of 0x5 means format 1,
// read as a route.
constexpr unsigned kAsRoute = 0x4;
constexpr unsigned kFoldersAsGroups = 0x8;

}  // namespace

std::vector<std::string> MakeSeeds() {
  // The first three seeds are the program's own exports, so points, a route and a track must exist
  // before they are made.
  Session session;
  session.AddPointsAndRoute();
  session.Walk(3);
  return {WithChoice(kImportKml | kFoldersAsGroups, Session::Export(kExportKml)),
          WithChoice(kImportGpx, Session::Export(kExportGpx)),
          WithChoice(kImportCsv, Session::Export(kExportCsv)),
          WithChoice(kImportAsc | kAsRoute, "; huts\n6.001, 45.002, \"Hut\"\n6.1,45.1,Col\n"),
          WithChoice(kImportKml | kAsRoute,
                     "<kml><Placemark><name>A &amp; B</name><LineString><coordinates>6,45,1 "
                     "6.1,45.1</coordinates></LineString></Placemark></kml>"),
          WithChoice(kImportGpx | kAsRoute,
                     "<gpx><rte><rtept lat='45' lon='6'><name>A</name></rtept></rte></gpx>")};
}

void FuzzOne(std::string_view input) {
  // The bits above these flags have no effect.
  const unsigned choice = TakeChoice(input);
  ImportRequest request{L"\\import",
                        static_cast<ImportFormat>(choice & kFormatBits),
                        {ImportPoints, ImportTrack, ImportDescriptions}};
  // Set for whatever format was chosen, so the option also meets files that have no folders.
  request.Options.Set(ImportGroupPerFolder, choice & kFoldersAsGroups);
  FuzzDevice().Write(request.Path, input);

  Session session;
  // The outcome is not looked at here, since a failed import may still have left data behind. The
  // check below goes by what is really there.
  choice& kAsRoute ? ImportRouteFile(request) : ImportFile(request);
  const MapView& view = *MainMapView;
  const bool has_points = view.Points.PointsList.Count() > 1;  // the GPS point is always listed
  // Going on with nothing but the GPS point would take time and use nothing of the input.
  if (has_points || !view.LiveTrack().IsEmpty()) session.Use(input);
}

}  // namespace wexa
