/*
 * Writes small KML, GPX, ASC and CSV files to a test device, imports them, and checks the points,
 * track segments, routes, message boxes and saved settings that result. The format tests go
 * through Items, which calls Importer::Read and flattens the result to strings. The others call
 * ImportFile or ImportRouteFile and then look at MainMapView; CurrentTrackLayer has to be set
 * before a track import, because it selects the layer that is replaced. Tests of failing imports
 * first put a point in that layer, so that a wrongful clearing would show.
 */
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/exchange/export_settings.h"
#include "app/exchange/import_file.h"
#include "app/storage/config_file.h"
#include "app/storage/track_files.h"
#include "app/storage_fixture.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Default for FileOf and Items. Tests that pass fewer flags show what is lost: without
// ImportGroupPerFolder, a point in the folder Lakes falls back to the group given to
// Importer::Read.
constexpr Flags<ImportFlags> kEverything{ImportPoints, ImportTrack, ImportDescriptions,
                                         ImportGroupPerFolder};

// "group|name|comment|latitude longitude"
std::wstring Describe(const Point& point) {
  // Empty fields keep their bars, so a point in Lakes with neither name nor comment reads
  // "Lakes|||48.85 2.35". Latitude comes first here, although the KML, ASC and CSV inputs put
  // longitude first.
  return Sprintf(L"%s|%s|%s|%g %g", point.GroupName, point.Name, point.Comment, point.Latitude,
                 point.Longitude);
}

class ImportTest : public StorageTest {
 protected:
  // Each call overwrites the same \Alps.txt, so a request must be used before the next one is
  // made. The format comes from the request, not from the extension. The file name matters, since
  // the groups "Alps" and "It-Alps" expected below are built from it.
  ImportRequest FileOf(ImportFormat format, std::string_view content,
                       Flags<ImportFlags> options = kEverything) {
    device.Write(L"\\Alps.txt", content);
    return {L"\\Alps.txt", format, options};
  }

  // The points, and then the track as "latitude longitude", with "/" where a segment ends.
  std::vector<std::wstring> Items(ImportFormat format, std::string_view content,
                                  Flags<ImportFlags> options = kEverything) {
    // The second argument is the fallback group, so "G" in an expected string means that no folder
    // name was applied to the point.
    const ImportResult result = Importer::Read(FileOf(format, content, options), L"G");
    EXPECT_EQ(result.Fault, ImportFault::kNone);
    const ImportedData& data = result.Data;
    std::vector<std::wstring> items;
    for (const Point& point : data.Points) items.push_back(Describe(point));
    for (const auto& [position, ends_segment] : data.Track) {
      items.push_back(Sprintf(L"%g %g", position.Latitude, position.Longitude));
      // The mark follows the point that carries ends_segment, so a list without a final "/" has a
      // last segment that was never closed.
      if (ends_segment) items.push_back(L"/");
    }
    return items;
  }
};

// The line "1,2,0 7 3, 4 5,6" gives three points: the altitude and the lone 7 are dropped, and the
// space after a comma does not split a pair. The nearest enclosing folder names the group, and
// "Out" falls back to G once its folder is closed. Tags match in either case. A longitude of 181,
// a placemark without coordinates and a commented placemark give nothing, and the description of
// the line does not leak into the point after it.
TEST_F(ImportTest, KmlGivesPointsByFolderAndLinesBySegment) {
  constexpr std::string_view kKml = R"(<kml><Document><name>Doc</name>
    <Folder><name> Lakes </name>
      <Placemark><name>Line</name><description>of the line</description>
        <LineString><coordinates> 1,2,0 7 3, 4
          5,6</coordinates></LineString></Placemark>
      <Placemark><Point><coordinates>
        2.35,48.85,0 </coordinates></Point></Placemark>
      <Folder><name>High</name>
        <PLACEMARK><name><![CDATA[A <b> & c]]></name>
          <description><![CDATA[<p>Very <b>cold</b></p>, 1 < 2]]></description>
          <Point><coordinates>-1,-2</coordinates></Point></PLACEMARK>
      </Folder>
      <Placemark><name>No place</name></Placemark>
      <Placemark><name>Off</name><Point><coordinates>181,0</coordinates></Point></Placemark>
      <!-- <Placemark><Point><coordinates>9,9</coordinates></Point></Placemark> -->
    </Folder>
    <Placemark><name>Out</name><Point><coordinates>3,4</coordinates></Point></Placemark>
    </Document></kml>)";
  EXPECT_THAT(Items(kImportKml, kKml),
              ElementsAre(L"Lakes|||48.85 2.35", L"High|A <b> & c|Very cold, 1 < 2|-2 -1",
                          L"G|Out||4 3", L"2 1", L"4 3", L"6 5", L"/"));
  // With ImportPoints alone, the same file gives points in the fallback group, without
  // descriptions and without the track.
  EXPECT_THAT(Items(kImportKml, kKml, ImportPoints),
              ElementsAre(L"G|||48.85 2.35", L"G|A <b> & c||-2 -1", L"G|Out||4 3"));
}

// Entities are decoded once, so "&amp;lt;" becomes "&lt;" and not "<". The tab written as "&#9;"
// becomes a space, names are trimmed, and a line break in a description comes back as "\r\n".
TEST_F(ImportTest, GpxGivesWaypointsAndTrackPointsAndSkipsTheRest) {
  // An empty segment adds no "/". Waypoints are left out when their attributes are in single
  // quotes, their number is "5,5", "nan" or 91, or their name is never closed. Route points and a
  // track point without latitude are left out too. The second segment stays open, so nothing
  // follows "12 13".
  EXPECT_THAT(Items(kImportGpx, R"(<gpx><trkseg></trkseg>
    <wpt lat="1" lon="2"/>
    <wpt lon="4"
         lat="3"><name> a&amp;lt;&#9;b </name><desc>one
two</desc></wpt>
    <wpt lat='5' lon='6'><name>single quotes</name></wpt>
    <wpt lat="5,5" lon="6"/><wpt lat="nan" lon="6"/><wpt lat="91" lon="6"/>
    <wpt lat="5" lon="6"><name>never closed</wpt>
    <wpt lat="7" lon="8"><name>1 < 2</name></wpt>
    <rte><rtept lat="9" lon="9"/></rte>
    <trkseg><trkpt lat="10" lon="11"/><trkpt lon="1"/></trkseg>
    <trkseg><trkpt lat="12" lon="13"><name>x</name></trkpt><trkpt lat="14" lon="1"></gpx>)"),
              ElementsAre(L"G|||1 2", L"G|a&lt; b|one\r\ntwo|3 4", L"G|1 < 2||7 8", L"10 11", L"/",
                          L"12 13"));
}

TEST_F(ImportTest, XmlIsUtf8UnlessItDeclaresOtherwise) {
  // The ISO-8859-1 case proves that the declaration is obeyed: the two UTF-8 bytes of "É" then
  // come back as two characters, C3 and 89.
  const std::pair<std::string, std::wstring> kCases[] = {
      {"", L"Été"},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", L"Été"},
      {"<?xml version='1.0' encoding='UTF-8'?>", L"Été"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", L"\xC3\x89t\xC3\xA9"},
  };
  for (const auto& [declaration, name] : kCases) {
    EXPECT_THAT(Items(kImportGpx, declaration + R"(<wpt lat="1" lon="2"><name>Été</name></wpt>)"),
                ElementsAre(L"G|" + name + L"||1 2"));
  }
  // Names are Latin-1, which has no euro sign and no satellite.
  EXPECT_THAT(Items(kImportKml,
                    "<Placemark><name>5 € 🛰 &#8364;</name><description>1 €</description>"
                    "<Point><coordinates>2,1</coordinates></Point></Placemark>"),
              ElementsAre(L"G|5 ? ? ?|1 ?|1 2"));
}

TEST_F(ImportTest, NothingIsLostWhereALongLineIsCut) {
  const std::string items =
      "<!-- x --><Placemark><name><![CDATA[N]]></name><Point><coordinates>1,2</coordinates></Point>"
      "</Placemark><LineString><coordinates>3.5,4.5 5,6</coordinates>";
  // The padding moves the items along the line so that column kLongLineSize - 2 falls at each
  // character of them in turn: before the first when cut is 0, after the last when cut is
  // items.size(). A break inside a tag, a number or a CDATA marker is thus tried as well.
  // kLongLineSize must be at least items.size() + 2, or the unsigned subtraction wraps round.
  for (std::size_t cut = 0; cut <= items.size(); ++cut) {
    const std::string padding(BufferedFile::kLongLineSize - 2 - cut, ' ');
    EXPECT_THAT(Items(kImportKml, padding + items),
                ElementsAre(L"G|N||2 1", L"4.5 3.5", L"6 5", L"/"))
        << cut;
  }
}

// ASC rows are longitude, latitude, name. Quotes let a name hold a comma, a row of two fields is
// skipped, and the last row counts even without a line end.
TEST_F(ImportTest, LineFormatsSkipHeadersCommentsAndShortRows) {
  EXPECT_THAT(Items(kImportAsc, "; 1,2,no\n2.5, 48.5, \"A, b\"\r\n1,2\n3,4,Last"),
              ElementsAre(L"G|A, b||48.5 2.5", L"G|Last||4 3"));
  // A text that equals the name except for case is not repeated as a comment. Where the sixth or
  // seventh field is filled, those fields replace the name, joined by a comma only when both are
  // there: "High St,Bath", but plain "Bath". The row of six fields is skipped.
  EXPECT_THAT(
      Items(kImportCsv,
            "Name,Text,Longitude,Latitude,a,b,c\n"
            "Inn,Good soup,1,2,,,,\n"
            "Inn,INN,3,4,,,,\n"
            "Inn,Good soup,5,6,x,High St,Bath\n"
            "Inn,,7,8,x,,Bath\n"
            "Six,fields,9,9,a,b\n"),
      ElementsAre(L"G|Inn|Good soup|2 1", L"G|Inn||4 3", L"G|High St,Bath||6 5", L"G|Bath||8 7"));
}

TEST_F(ImportTest, EachDialogTakesItsOwnKindAndARepeatedImportAddsNothing) {
  constexpr std::string_view kGpx = R"(<wpt lat="1" lon="2"><name>A</name></wpt>
    <trkpt lat="1" lon="1"/><trkpt lat="2" lon="2"/></trkseg><trkpt lat="3" lon="3"/>)";
  const auto& points = MainMapView->Points.PointsList;
  // The assignment inside the index selects layer 2 for the imports below and binds the reference
  // to that same layer.
  const TrackLayer& layer = MainMapView->Tracks.Layers[CurrentTrackLayer = 2];
  MainImporter.TrackColour = 0x203;
  // The list starts with one entry, so a track import leaves 1 in the first round and 2 in the
  // second, and a points import gives 2 both times.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(ImportFile(FileOf(kImportGpx, kGpx, {ImportTrack, ImportForceColour})));
    EXPECT_EQ(points.Count(), 1 + round);
    ASSERT_TRUE(ImportFile(FileOf(kImportGpx, kGpx, ImportPoints)));
    EXPECT_EQ(points.Count(), 2);
  }
  const Point& point = *points[points.IndexOfName(L"A")];
  EXPECT_EQ(point.GroupName, L"Alps");
  EXPECT_EQ(point.GetDisplayMode(), PointDisplayMode::kSecondary);
  // Three points after two imports show that the track replaces the layer and is not appended to
  // it.
  ASSERT_EQ(layer.Count(), 3);
  EXPECT_EQ(layer.Last()->Style, 0x203);
  // The segment ends after the second point, so the gap lies between the second and third: the
  // first point has no gap after it, and the last has one before it.
  EXPECT_FALSE(layer.First()->Flags.Has(TrackGapAfter));
  EXPECT_TRUE(layer.Last()->Flags.Has(TrackGapBefore));
}

TEST_F(ImportTest, ARouteIsMadeOfWhicheverKindComesFirst) {
  const auto route = [] {
    std::vector<std::wstring> entries;
    for (const Point* point : MainMapView->Navigation.Route) entries.push_back(Describe(*point));
    return entries;
  };
  const std::string waypoint = R"(<wpt lat="1" lon="2"><name>A</name></wpt>)";
  const std::string track = R"(<trkpt lat="3" lon="4"/><trkpt lat="5" lon="6"/>)";
  // The waypoint comes first in the file, so the track points after it are ignored. Route entries
  // get a running number before their name, which is why a nameless track point becomes "01) ".
  ImportRouteFile(FileOf(kImportGpx, waypoint + track));
  EXPECT_THAT(route(), ElementsAre(L"It-Alps|01) A||1 2"));
  EXPECT_TRUE(MainMapView->Navigation.Route[0]->Flags.Has(PointRouteOnly));
  // The second import replaces the route, or the entry made from waypoint A would still be listed.
  ImportRouteFile(FileOf(kImportGpx, track + waypoint));
  EXPECT_THAT(route(), ElementsAre(L"It-Alps|01) ||3 4", L"It-Alps|02) ||5 6"));

  // A file that cannot be opened must leave the two-point route as it is.
  EXPECT_FALSE(ImportRouteFile({L"\\missing.gpx", kImportGpx, kEverything}));
  EXPECT_EQ(route().size(), 2);
}

// Phone trackers write KML tracks as <gx:Track>, which is not read: such a file must not pass for
// an empty track and clear the layer, nor an empty one clear the route.
TEST_F(ImportTest, AFileWithNothingOfTheKindAskedForChangesNothingAndSaysSo) {
  constexpr std::string_view kGxTrack = R"(<kml><Document><Placemark><gx:Track>
    <when>2010-06-15T12:00:00Z</when><gx:coord>6.2 45.5 650</gx:coord>
    </gx:Track></Placemark></Document></kml>)";
  // One point in the layer and one in the route make any clearing visible in the counts at the
  // end.
  MainMapView->AppendTrackPoint(TrackPoint{}, CurrentTrackLayer = 2);
  ImportRouteFile(FileOf(kImportGpx, R"(<wpt lat="1" lon="2"><name>A</name></wpt>)"));
  // Counted after the route import, so that whatever that import did to the list is already
  // included.
  const int points = MainMapView->Points.PointsList.Count();
  const struct {
    bool (*import)(const ImportRequest&);
    Flags<ImportFlags> options;
    std::wstring_view message;
  } kCases[] = {
      {ImportFile, ImportTrack, kNoTrackInFile},
      {ImportFile, ImportPoints, kNoPointInFile},
      {ImportRouteFile, kEverything, kNoPointInFile},
  };
  for (const auto& [import, options, message] : kCases) {
    // The local count hides the fixture's recorder of the same name, hence this->boxes. Each
    // refused import must add exactly one box.
    const std::size_t boxes = this->boxes.Texts().size();
    EXPECT_FALSE(import(FileOf(kImportKml, kGxTrack, options)));
    EXPECT_EQ(this->boxes.Texts().size(), boxes + 1);
    EXPECT_EQ(this->boxes.Texts().back(), message);
  }
  EXPECT_EQ(MainMapView->Tracks.Layers[2].Count(), 1);
  EXPECT_EQ(MainMapView->Points.PointsList.Count(), points);
  EXPECT_EQ(MainMapView->Navigation.Route.Count(), 1);
}

// A waypoint, and a track of `count` points in two segments.
std::string GpxTrack(int count) {
  std::string gpx = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test"><wpt lat="1" lon="2"><name>A</name></wpt><trk><trkseg>
)";
  for (int i = 0; i < count; ++i) {
    // Splits the track a third of the way in: with 1000 points, the first segment has 333 and the
    // second 667.
    if (i == count / 3) gpx += "</trkseg><trkseg>\n";
    // The small i * 1e-6 term keeps latitudes apart when the pattern repeats: point 0 lies at
    // 45.000000 and point 997 at 45.000997. Thinning can then be compared point by point.
    gpx += Sprintf(R"(<trkpt lat="%.6f" lon="%.6f"><ele>%d</ele></trkpt>)"
                   "\n",
                   45 + i % 997 * 1e-4 + i * 1e-6, 6 + i % 89 * 3e-4, i % 40);
  }
  return gpx + "</trkseg></trk></gpx>\n";
}

TEST_F(ImportTest, AFileCutShortOrDamagedChangesNothingAndSaysSo) {
  const std::string gpx = GpxTrack(1000);
  // The search starts at the middle of the file, and the 10 characters of "<trkpt lat" are added,
  // so the text ends inside a tag, before its latitude.
  const std::size_t middle_tag = gpx.find("<trkpt", gpx.size() / 2) + 10;
  constexpr std::string_view kKml = R"(<kml><Document><Placemark><name>P</name>
    <Point><coordinates>2.35,48.85,0</coordinates></Point></Placemark>
    <Placemark><LineString><coordinates>
      1,2,0 3,4,0 5,6,0
    </coordinates></LineString></Placemark></Document></kml>)";
  // The zero byte is added as a string of its own, because a plain literal would end there when
  // converted. It splits the latitude into "45" and ".5".
  const std::string damaged_number = R"(<gpx><wpt lat="45)" + std::string(1, '\0') +
                                     R"(.5" lon="6"><name>B</name></wpt>)" +
                                     R"(<trkseg><trkpt lat="1" lon="1"/></trkseg></gpx>)";
  // The text ends with "</gpx>" and a line feed, 7 characters. Cutting 10 therefore also reaches
  // into "</trk>", and cutting 8 takes its last ">" before the unfinished comment is added.
  const struct {
    ImportFormat format;
    std::string content;
    std::wstring_view message;
  } kCases[] = {
      {kImportGpx, gpx.substr(0, middle_tag), kIncompleteFile},
      {kImportGpx, gpx.substr(0, gpx.size() - 10), kIncompleteFile},  // "</gpx>" is missing
      {kImportGpx, gpx.substr(0, gpx.size() - 8) + "<!-- unfinished", kIncompleteFile},
      {kImportKml, std::string(kKml.substr(0, kKml.find("5,6"))), kIncompleteFile},
      {kImportKml, std::string(kKml.substr(0, kKml.size() - 5)), kIncompleteFile},
      {kImportKml, R"(<kml><Placemark><name><![CDATA[P)", kIncompleteFile},
      {kImportGpx, damaged_number, kDamagedFile},
      {kImportCsv, std::string("A,,1,4") + '\0' + "5.5,,,\n", kDamagedFile},
  };
  MainMapView->AppendTrackPoint(TrackPoint{}, CurrentTrackLayer = 2);
  const int points = MainMapView->Points.PointsList.Count();
  for (const auto& [format, content, message] : kCases) {
    // Each kind is asked for in turn, because damage anywhere refuses the whole file: a broken
    // waypoint stops a track import too.
    for (const Flags<ImportFlags>& options : {Flags<ImportFlags>{ImportTrack}, {ImportPoints}}) {
      const std::size_t boxes = this->boxes.Texts().size();
      EXPECT_FALSE(ImportFile(FileOf(format, content, options))) << content;
      EXPECT_FALSE(ImportRouteFile(FileOf(format, content, options))) << content;
      // One box comes from ImportFile and one from ImportRouteFile.
      EXPECT_THAT(this->boxes.Texts(), testing::SizeIs(boxes + 2));
      EXPECT_EQ(this->boxes.Texts().back(), message);
    }
  }
  EXPECT_EQ(MainMapView->Tracks.Layers[2].Count(), 1);
  EXPECT_EQ(MainMapView->Points.PointsList.Count(), points);
  EXPECT_EQ(MainMapView->Navigation.Route.Count(), 0);

  // Whole, the same files import, and a zero byte after the end does no harm.
  ASSERT_TRUE(ImportFile(FileOf(kImportGpx, gpx + '\0', ImportTrack)));
  // Exactly 1000, and then 3 below, show that the point added at the start is gone and that each
  // import replaces the one before.
  EXPECT_EQ(MainMapView->Tracks.Layers[2].Count(), 1000);
  ASSERT_TRUE(ImportFile(FileOf(kImportKml, kKml, ImportTrack)));
  EXPECT_EQ(MainMapView->Tracks.Layers[2].Count(), 3);
}

// The layer that the track replaces is thinned as the file is read, so that a file larger than
// memory can be imported; what it keeps is what thinning the whole track would keep.
TEST_F(ImportTest, ATrackLongerThanItsLayerKeepsWhatThinningItWholeWouldKeep) {
  // Merged counts and flags are compared along with positions, so a sample that stands for the
  // wrong number of fixes, or that lost its segment gap, is noticed.
  const auto kept = [](int layer) {
    std::vector<std::tuple<double, double, int, std::uint32_t>> points;
    for (const TrackSample& sample : MainMapView->TrackSamples(layer)) {
      points.emplace_back(sample.latitude, sample.longitude, sample.merged_fix_count,
                          sample.flags->Value());
    }
    return points;
  };
  MainMapView->Tracks.LayerBudgetIndex = 0;  // 1000 points
  CurrentTrackLayer = 2;
  // The counts lie just below, at and just above the budget of 1000, and then at several times the
  // budget, where thinning once is not enough to tell the two ways apart.
  for (const int count : {999, 1000, 1001, 2999, 4100}) {
    const std::string gpx = GpxTrack(count);
    ASSERT_TRUE(ImportFile(FileOf(kImportGpx, gpx, ImportTrack)));
    // The points as the whole file gave them, thinned once they are all in.
    MainMapView->ClearTrackLayer(3);
    const ImportResult whole = Importer::Read(FileOf(kImportGpx, gpx, ImportTrack), L"");
    for (const auto& [position, ends_segment] : whole.Data.Track) {
      TrackPoint point;
      // TrackPoint holds fractions of half a turn while the importer gives degrees, so 45 degrees
      // is stored as 0.25.
      point.Latitude = position.Latitude / kDegreesPerHalfTurn;
      point.Longitude = position.Longitude / kDegreesPerHalfTurn;
      MainMapView->AppendTrackPoint(point, 3);
      // Marks the gap after the point just appended, so it has to follow AppendTrackPoint.
      if (ends_segment) MainMapView->MarkTrackGap(3);
    }
    MainMapView->ThinTrack(3);
    EXPECT_EQ(kept(2), kept(3)) << count;
    EXPECT_LE(MainMapView->Tracks.Layers[2].Count(), 1000);
  }
}

std::uint64_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The value follows the 7 characters of "VmSize:" and is in kB. stoull skips the blanks before
    // it and stops at the unit, so "VmSize: 20480 kB" gives 20971520.
    if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

// No more than `room` bytes of address space beyond what is taken now; none for no limit.
void LimitAddressSpace(std::optional<std::uint64_t> room) {
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  // Only the soft limit moves. The hard one stays as it was, which lets a later call raise the
  // limit again.
  limit.rlim_cur = room ? AddressSpaceInUse() + *room : limit.rlim_max;
  setrlimit(RLIMIT_AS, &limit);
}

// In a child process, which ends with the number of the first check that failed.
[[noreturn]] void ImportUnderAMemoryLimit(const ImportRequest& request, const BoxRecorder& boxes) {
  const auto check = [](bool holds, int failure) {
    if (!holds) ExitAtOnce(failure);
  };
  TrackLayer& layer = MainMapView->Tracks.Layers[CurrentTrackLayer = 2];
  MainMapView->Tracks.LayerBudgetIndex = 0;  // 1000 points
  // Leaves 48 MiB for a file of 300,000 points, of which at most 1000 are kept.
  LimitAddressSpace(48 << 20);
  check(ImportFile(request), 1);
  check(layer.Count() <= 1000, 2);

  // Too little room for a layer of 45,000 points.
  MainMapView->Tracks.LayerBudgetIndex = 8;
  // Copied while there is still room, since the copy itself needs memory.
  const std::vector<TrackSample> before = MainMapView->TrackSamples(2);
  const std::size_t box_count = boxes.Texts().size();
  LimitAddressSpace(1 << 20);
  check(!ImportFile(request), 3);
  // Lifted before the checks, which allocate memory for their own strings and samples.
  LimitAddressSpace(std::nullopt);
  check(boxes.Texts().size() == box_count + 1, 4);
  check(boxes.Texts().back() == L".Memory Error #0619#", 5);
  const std::vector<TrackSample> after = MainMapView->TrackSamples(2);
  // The sizes are compared first; the last sample then shows that the refused import left the old
  // track in place.
  check(after.size() == before.size() && after.back().latitude == before.back().latitude, 6);

  // The same request succeeds once there is room, so the failure left nothing behind that blocks a
  // later import.
  check(ImportFile(request), 7);
  check(layer.Count() > 1000, 8);
  ExitAtOnce(0);
}

TEST_F(ImportTest, ATrackLargerThanMemoryIsImportedAndLackOfMemoryIsToldOnce) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve more address space than a limit leaves";
#endif
  // In this style the child starts the test program afresh and runs this test up to EXPECT_EXIT,
  // so the file is written again there. The memory limit stays in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ImportRequest request = FileOf(kImportGpx, GpxTrack(300'000), ImportTrack);
  EXPECT_EXIT(ImportUnderAMemoryLimit(request, boxes), testing::ExitedWithCode(0), "");
}

TEST_F(ImportTest, TheDialogsChoicesEndTheConfigurationFile) {
  const std::string records =
      "Import1|1|6|515|3|0|3|12|\nExport3|1|18|525|2|4|3|0|132|524|0.50|-250.00|\n";
  // Export4 is not a record that is known here: it is ignored on loading and is gone after
  // SaveConfig, which leaves the two known records at the end.
  Write(L"WexaVelmora.ini", records + "Export4|9|\n");
  LoadConfig();
  EXPECT_EQ(MainImporter.TrackDialog.FormatChoice, 1);
  EXPECT_EQ(MainExportSettings.PointSelection, kSelectAll);
  // The file holds -250.00 where the setting holds -0.25, a thousandth of it.
  EXPECT_FLOAT_EQ(MainExportSettings.ShiftNorthKm, -0.25f);
  SaveConfig();
  EXPECT_THAT(Read(L"WexaVelmora.ini"), EndsWith(records));

  // Import and Export2 records are accepted as well, and the export is written back as Export3.
  // Its 9, 10 and 20 survive, the last two with decimals, while 77 and -5 do not come back.
  Write(L"WexaVelmora.ini", "Import|3|1|8|\nExport2|2|77|9|-5|10|20|\n");
  LoadConfig();
  EXPECT_EQ(MainExportSettings.FormatRow, kExportKml);
  SaveConfig();
  EXPECT_THAT(Read(L"WexaVelmora.ini"),
              EndsWith("|0|3|8|\nExport3|1|18|9|2|4|2|0|132|524|10.00|20.00|\n"));
}

}  // namespace
}  // namespace wexa
