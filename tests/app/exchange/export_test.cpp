/*
 * Records track points, adds map points to the main view, exports them and compares the text of
 * the file with what each format should hold. Most tests go through Exported, which sets format
 * and content, marks the points and reads the written file back. The settings are one shared
 * object, so what a test sets there stays in force for its later exports.
 */
#include "app/exchange/export_file.h"
#include "app/exchange/export_settings.h"
#include "app/storage_fixture.h"
#include "core/time/calendar_time.h"
#include "mapview/map_view.h"
#include "support/child_process.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr double kDegreesPerKm = kDegreesPerHalfTurn / kKmPerHalfTurn;

class ExportTest : public StorageTest {
 protected:
  // At 0.25 W and 36 km/h, so many seconds after noon on 1 May 2010, two hours east of UTC.
  TrackPoint& Record(double latitude, int second, ColourWord style = 0) {
    // Positions are stored in half-turns, hence the division by 180. The zone offset is in minutes
    // and negative to the east: noon with -120 is 10:00 UTC.
    return *MainMapView->LiveTrack().Append(0, [&](TrackPoint& point) {
      point.Set({.longitude = -0.25 / 180,
                 .latitude = latitude / 180,
                 .speed = 36,
                 .altitude = 120,
                 .course = 90,
                 .style = style,
                 .time = SystemTimeToDays({2010, 5, 1, 12, 0, second}),
                 .zone_offset = -120,
                 .flags = Flags<TrackPointFlags>{}});
      return true;
    });
  }

  Point& AddPoint(std::wstring_view name, std::wstring_view group, double latitude = 1,
                  double longitude = 2) {
    return *MainMapView->MergePoint({name, group, latitude, longitude}, MergeMode::kAlwaysAdd);
  }

  std::wstring Select(ExportPointSelection selection) {
    const PointState& points = MainMapView->Points;
    settings.PointSelection = selection;
    // The selection leaves its result as ExportMark on the points. It is read back as their names
    // run together, so a test that compares it uses names of one letter.
    settings.SelectPoints(points.PointsList.Items(), points.Gps, GetTrackSection());
    std::wstring names;
    for (const Point* point : points.PointsList) {
      if (point->Flags.Has(ExportMark)) names += point->Name;
    }
    return names;
  }

  std::string Exported(ExportFormat format, Flags<ExportContentFlags> content) {
    settings.FormatRow = format;
    settings.ContentFlags = content;
    // Comes after ContentFlags is set, since the marks depend on it: without ExportPoints no point
    // is marked.
    Select(kSelectAll);
    EXPECT_TRUE(ExportSelection(kPath));
    return device.Read(kPath);
  }

  // The whole degrees of latitude of each GPX segment's points: "123 45 ".
  std::string GpxSegments(Flags<ExportContentFlags> content = ExportTrackLine) {
    const std::string gpx = Exported(kExportGpx, content);
    std::string segments;
    for (std::string_view rest = gpx; !rest.empty(); rest.remove_prefix(1)) {
      // Index 5 is the first digit, behind lat= and its quote. Only that one is taken, so
      // latitudes must stay between 1 and 9 here.
      if (rest.starts_with("lat=")) segments += rest[5];
      if (rest.starts_with("</trkseg>")) segments += ' ';
    }
    return segments;
  }

  const std::wstring kPath = L"\\A&B <1>.out";
  ExportSettings& settings = MainExportSettings;
};

// The speed of 36 km/h appears as 10.00 m/s in GPX, as 19.44 knots in NMEA and as 36.0 in the text
// form. Latitude 51.5 becomes 5130.0000 in NMEA, that is 51 degrees and 30 minutes.
TEST_F(ExportTest, EachFormatWritesATrackPointInItsOwnForm) {
  Record(51.5, 0, 0x20C);
  Record(51.501, 7, 0x20C);
  EXPECT_THAT(Exported(kExportGpx, {ExportTrackLine, ExportTimesUtc}),
              HasSubstr("gpx.xsd\">\n"
                        "  <trk>\n"
                        "     <trkseg>\n"
                        "      <trkpt lat=\"51.5000000000\" lon=\"-0.2500000000\">\n"
                        "        <ele>120.0</ele>\n"
                        "        <time>2010-05-01T10:00:00Z</time>\n"
                        "        <course>90.0</course>\n"
                        "        <speed>10.00</speed>\n"
                        "      </trkpt>\n"));
  EXPECT_THAT(Exported(kExportGpx, ExportTrackLine), HasSubstr("T12:00:07</time>"));
  EXPECT_THAT(Exported(kExportNmea, {}),
              testing::MatchesRegex(R"(\$GPRMC,100000.000,A,5130.0000,N,00015.0000,W,19.44,90,)"
                                    "010510,,,A\\*[0-9A-F]{2}\n[^\r]*"));
  EXPECT_THAT(
      Exported(kExportText, ExportTrackLine),
      HasSubstr("\n-0.2500000000\t51.5010000000\t120.0\t0.000\t36.0\t90\t0.1113\t7\t0.0\n"));
  EXPECT_THAT(Exported(kExportKml, {ExportTrackLine, ExportAbsoluteAltitude}),
              HasSubstr("<color>FFff0000</color><width>5</width></LineStyle></Style>\n"
                        "          <LineString>\n"
                        "            <altitudeMode>absolute</altitudeMode> \n"
                        "            <coordinates>\n"
                        "              -0.2500000000,51.5000000000,120.0 \n"));
  settings.TrackColour = 8;
  EXPECT_THAT(Exported(kExportKml, {ExportTrackLine, ExportForceColour}),
              HasSubstr("<color>FF0000ff</color><width>1</width>"));
}

TEST_F(ExportTest, SegmentsEndAtGapsAndStayJoinedAcrossAChangeOfStyle) {
  MainMapView->ModeFlags.Clear(ModeJoinFarPoints);
  TrackPoint& first = Record(1, 1);
  TrackPoint& second = Record(2, 2);
  TrackPoint& third = Record(3, 3, 5);
  TrackPoint& fourth = Record(4, 4, 5);
  Record(5, 5, 5);
  // The style changes at 3, which ends one segment and also begins the next, so the line has no
  // hole there. A gap, as set below, splits without repeating a point.
  EXPECT_EQ(GpxSegments(), "123 345 ");
  first.Flags.Set(TrackGapAfter);
  third.Flags.Set(TrackGapAfter);
  EXPECT_EQ(GpxSegments(), "1 23 45 ");
  MainMapView->ModeFlags.Set(ModeJoinFarPoints);
  // Joining far points undoes the gap after 1, but not the split after 3, where the style changes
  // too.
  EXPECT_EQ(GpxSegments(), "123 45 ");

  // The replay cursor alone changes nothing. Together with the selection cursor it bounds the
  // section, here from 2 to 4.
  MainMapView->LiveTrack().ReplayCursor = &fourth;
  EXPECT_EQ(GpxSegments(), "123 45 ");
  MainMapView->LiveTrack().SelectionCursor = &second;
  EXPECT_EQ(GpxSegments(), "23 4 ");
}

TEST_F(ExportTest, TheStaticFilterDropsRepeatedTimesAndPositions) {
  for (const auto& [latitude, second] : {std::pair{1, 1}, {2, 1}, {1, 2}, {3, 3}}) {
    Record(latitude, second);
  }
  EXPECT_EQ(GpxSegments(), "1213 ");
  // Point 2 has the time of the first and is dropped. The next one is back at latitude 1, where
  // the last point kept was, and is dropped as well, although the point just before it lay
  // elsewhere.
  EXPECT_EQ(GpxSegments({ExportTrackLine, ExportFilterStatic}), "13 ");
}

TEST_F(ExportTest, NoTextBreaksADocumentOrARow) {
  device.Configure("[services]\nweb_site = a.example/?\"x\"&<y>\n");
  Record(1, 1);
  Record(1.001, 9);
  AddPoint(L"a,\t]]>\x01\n\u013C", L"<G>").SetComment(L"é &\nb,");
  for (const ExportFormat format : {kExportKml, kExportGpx}) {
    const std::string xml = Exported(format, {ExportPoints, ExportTrackLine, ExportStatistics});
    EXPECT_THAT(xml, HasSubstr("&lt;G&gt;-a,\t]]&gt;  ?"));
    EXPECT_EQ(RunTool({"xmllint", "--noout", "-"}, xml).exit_code, 0) << xml;
  }
  // Tabs and line breaks divide the text form, and CSV has commas as well, so each gives way to
  // spaces where it would split a row. The comma in the name therefore stays in the text form.
  EXPECT_EQ(Exported(kExportText, ExportPoints),
            "Groupe\tNom\tLongitude\tLatitude\n<G>\ta, ]]>  ?\t2.0000000000\t1.0000000000\n");
  EXPECT_EQ(Exported(kExportCsv, ExportPoints), "a  ]]>  ?,\xE9 &  b ,2.000000,1.000000,,,,\n");
}

TEST_F(ExportTest, StatisticsKeepTheirNesting) {
  Record(1, 1);
  Record(1.001, 9);
  auto& items = MainMapView->Statistics.Items;
  for (StatisticsItem& item : items) item.Exported = false;
  // Two leading dashes mean two levels: two tabs in the text form, and two lists inside the outer
  // one in KML. The other items are switched off, so this one comes first.
  items[kStatPointCount].Label = L"--Deep";
  items[kStatPointCount].Exported = true;
  EXPECT_THAT(Exported(kExportText, ExportStatistics),
              testing::StartsWith("Statistques:\n\t\tDeep\t2"));
  const std::string kml = Exported(kExportKml, ExportStatistics);
  EXPECT_THAT(kml, HasSubstr("<ul>\n      <ul>\n      <ul>\n        <li><b>Deep</b>&nbsp;2"));
  EXPECT_THAT(kml, HasSubstr("\n      </ul>\n      </ul>\n    </ul>]]></description>\n"));
  EXPECT_THAT(kml, HasSubstr("<tr><td><b>Date:</b> 2010-05-01 12:00:09  </td></tr>\n"
                             "            <tr><td><b>Vitesse:</b> 36.0km/h </td></tr>\n"
                             "            <tr><td><b>Altitude:</b> 120m </td></tr>\n"
                             "            <tr><td><b>Distance:</b> 111m </td></tr>\n"
                             "            <tr><td><b>Vit. Asc.:</b> 0.0m/mn </td></tr>\n"
                             "            <tr><td><b>Cap:</b> 90</td></tr>\n"
                             "          </table>]]></description>\n"));
  EXPECT_THAT(kml, Not(HasSubstr("LineString")));
}

TEST_F(ExportTest, AShiftStaysOnTheGlobe) {
  AddPoint(L"a", L"", 60, 179.99);
  // This is 0.01 degree on the equator but 0.02 at latitude 60, where the cosine is 0.5. The sum
  // of 179.99 and 0.02 passes 180 and comes back as -179.99.
  settings.ShiftEastKm = static_cast<float>(0.01 / kDegreesPerKm);
  EXPECT_EQ(Exported(kExportCsv, ExportPoints), "a,a,-179.990000,60.000000,,,,\n");
  settings.ShiftEastKm = 0;
  // About 81 degrees, more than the 30 left to the pole, so the latitude stops at 90.
  settings.ShiftNorthKm = 9000;
  EXPECT_EQ(Exported(kExportCsv, ExportPoints), "a,a,179.990000,90.000000,,,,\n");
}

TEST_F(ExportTest, PointsAreSelectedByStateNearnessAndGroup) {
  // Points a and c lie 0.15 km from the last track point, c because 0.3 km of longitude is halved
  // at latitude 60, while b lies 0.25 km away. Nearness therefore takes a and c and leaves b.
  AddPoint(L"a", L"One", 60 + 0.15 * kDegreesPerKm, -0.25);
  AddPoint(L"b", L"One", 60 - 0.25 * kDegreesPerKm, -0.25)
      .SetDisplayMode(PointDisplayMode::kSecondary);
  AddPoint(L"c", L"Two", 60, -0.25 + 0.3 * kDegreesPerKm)
      .SetDisplayMode(PointDisplayMode::kDeactivated);
  settings.ContentFlags = ExportPoints;
  EXPECT_EQ(Select(kSelectOnTrack), L"");
  Record(61, 1);
  Record(60, 2);
  EXPECT_THAT((std::vector{Select(kSelectActive), Select(kSelectActiveAndDisplayed),
                           Select(kSelectOnTrack), Select(kSelectAll)}),
              ElementsAre(L"a", L"ab", L"ac", L"abc"));
  MainMapView->Points.PointsList.AssignGroups(ItemTree::kMainArray);
  settings.GroupFilter = MainMapView->Points.PointsList.Groups.IndexOfName(L"Two");
  EXPECT_EQ(Select(kSelectAll), L"c");
  settings.ContentFlags = ExportTrackLine;
  EXPECT_EQ(Select(kSelectAll), L"");
}

}  // namespace
}  // namespace wexa
