/*
 * Moves tracks and points out of the program and back in through its dialogs, with gpsbabel and
 * xmllint as independent judges of the files. The first tests compare positions, times and names
 * between the program and gpsbabel's table; the others save, load, replace and recover tracks. The
 * last three make a step fail, by a cancelled chooser, a vanished or cut file or a full disk, and
 * check that the track, the journal and the old file are still there.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include "app/storage/track_files.h"
#include "core/text/format.h"
#include "core/time/calendar_time.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "platform/system/file_system.h"
#include "resources/dialogs/export_forms.h"
#include "resources/dialogs/file_select.h"
#include "resources/dialogs/import_forms.h"
#include "resources/dialogs/load_track.h"
#include "support/child_process.h"

namespace wexa {
namespace {

using testing::HasSubstr;

constexpr std::wstring_view kUnreadable = L"Unable to open file!";

// A row of GPSBabel's table, by the titles of its columns.
using Row = std::map<std::string, std::string>;

// Keeps empty parts in the middle but drops one at the end: "a,,b" gives three parts, "a," only
// one. An empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

class ExchangeJourney : public Journey {
 protected:
  // `kind` is "-t" for the track points, "-w" for the waypoints.
  std::vector<Row> ReadWithGpsBabel(const std::string& kind, const std::string& format,
                                    std::wstring_view path) {
    // The filter drops the kinds that were not asked for, so that each row is of one kind. Times
    // come out in UTC, and nine decimals are enough for comparing to 1e-8 degrees.
    std::string table = ToolOutput({"gpsbabel", kind, "-i", format, "-f", device.HostPath(path),
                                    "-x", kind == "-t" ? "nuketypes,waypoints" : "nuketypes,tracks",
                                    "-o", "unicsv,utc=0,prec=9", "-F", "-"});
    // Otherwise the last title and the last cell of each line would end in a carriage return.
    std::erase(table, '\r');
    const std::vector<std::string> lines = Split(table, '\n');
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::vector<std::string> titles = Split(lines[0], ',');
      Row& row = rows.emplace_back();
      // The number of cells stored so far is the index of the next title: the first cell goes to
      // titles[0], the second to titles[1]. This needs titles that differ, as a repeated one would
      // not make the map grow.
      for (const std::string& cell : Split(lines[i], ',')) row.emplace(titles.at(row.size()), cell);
    }
    return rows;
  }

  // Copies the samples under the lock, so that a test can compare them after the track has
  // changed.
  std::vector<TrackSample> Layer(int layer) {
    const auto lock = MainMapView->LockTracks();
    std::vector<TrackSample> samples;
    for (const TrackPoint& point : MainMapView->Tracks.Layers[layer]) {
      samples.push_back(point.GetSample());
    }
    return samples;
  }

  // Samples hold half turns, so 0.25 stands for 45 degrees. A difference in length ends only this
  // helper; a caller that must stop as well has to check for the fatal failure.
  void ExpectSamePositions(const std::vector<TrackSample>& track, const std::vector<Row>& rows,
                           double degrees) {
    ASSERT_EQ(track.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_NEAR(track[i].latitude * 180, std::stod(rows[i].at("Latitude")), degrees);
      EXPECT_NEAR(track[i].longitude * 180, std::stod(rows[i].at("Longitude")), degrees);
    }
  }

  void ExportTrack(std::wstring_view format, std::wstring_view path) {
    OpenFromMainMenu({L"Track", L"Export"});
    ui->Choose(export_forms::kFormatList, format);
    // Not every format offers this box, so it is ticked only where it is enabled.
    if (ui->IsEnabled(export_forms::kPointsOnTrack)) ui->Tick(export_forms::kPointsOnTrack);
    ui->Press(L"OK");
    ui->ChooseFile(path);
    EXPECT_TRUE(IsOnMap());
  }

  void PickImportFile(const std::wstring& name) {
    ui->PickTreeEntry(file_select::kTree, {L"\\", name});
    ui->Press(L"OK");
  }

  void ExpectBox(std::wstring_view text, const Target& answer = L"OK") {
    EXPECT_EQ(ui->BoxText(), text);
    ui->Press(answer);
  }
};

TEST_F(ExchangeJourney, AnExportedWalkIsReadBackByOtherPrograms) {
  StartWithFix();
  WalkNorth(12);
  AddPoint(L"Dîner & <nuit>", L"", FixAt(50, 20));
  const std::vector<TrackSample> walk = Layer(kLiveLayer);
  // Guards against comparing tracks that are nearly empty.
  ASSERT_GT(walk.size(), 10);
  // The paths have no extension; the program adds the one of the format, which gives the three
  // files read below.
  ExportTrack(L"Google Earth", L"\\walk");
  ExportTrack(L"Format GPX", L"\\walk");
  ExportTrack(L"Format NMEA", L"\\walk");

  for (const std::string format : {"kml", "gpx", "nmea"}) {
    SCOPED_TRACE(format);
    const std::wstring path = Sprintf(L"\\walk.%s", format);
    const std::vector<Row> rows = ReadWithGpsBabel("-t", format, path);
    // NMEA writes positions in minutes with few decimals, so it is allowed a hundred times the
    // error of the others.
    ASSERT_NO_FATAL_FAILURE(ExpectSamePositions(walk, rows, format == "nmea" ? 1e-6 : 1e-8));
    // The condition on the format skips the loop for KML, whose times and speeds are not compared.
    for (std::size_t i = 0; format != "kml" && i < rows.size(); ++i) {
      // The offset is in hours and leads from local time to UTC: with -2, a sample at 12:00 gives
      // 10:00.
      const CalendarTime utc = DaysToSystemTime(walk[i].time + walk[i].zone_offset / 24.0);
      EXPECT_EQ(rows[i].at("Date"), "2010/06/15");
      EXPECT_EQ(rows[i].at("Time"), Sprintf("%02d:%02d:%02d", utc.hour, utc.minute, utc.second));
      // Samples hold km/h and the table m/s: 36 becomes 10.
      EXPECT_NEAR(std::stod(rows[i].at("Speed")), walk[i].speed / 3.6, 0.011);
    }
    if (format == "nmea") continue;
    // The & and the < in the point's name would break the XML if they were written unescaped.
    ToolOutput({"xmllint", "--noout", device.HostPath(path)});
    EXPECT_THAT(ReadWithGpsBabel("-w", format, path).at(0).at("Name"), HasSubstr("Dîner & <nuit>"));
  }
}

TEST_F(ExchangeJourney, WhatGpsBabelWritesIsImportedAlsoAsOneLongLine) {
  std::string table = "Latitude,Longitude,Name\n";
  for (int i = 0; i < 300; ++i) {
    // The latitude rises by 0.0001 with each point while the longitude swings between -6.2 and
    // -6.1994, so no two points coincide. West of Greenwich, the sign is tested too.
    table += Sprintf("%.6f,%.6f,Été & %d\n", 45.5 + i * 1e-4, -6.2 + i % 7 * 1e-4, i);
  }
  Start();
  for (const std::wstring file : {L"lines1.gpx", L"one1.gpx", L"lines2.kml", L"one2.kml"}) {
    SCOPED_TRACE(testing::PrintToString(file));
    const bool gpx = file.ends_with(L"gpx");
    // Imported points are put in a group named after the file. The four names differ, so each
    // round finds only its own points.
    const std::wstring title = file.substr(0, file.find(L'.'));
    // The filter builds a track from the waypoints and keeps them, so one file serves both
    // imports.
    std::string xml = ToolOutput({"gpsbabel", "-i", "unicsv", "-f", "-", "-x", "transform,trk=wpt",
                                  "-o", gpx ? "gpx" : "kml,points=0", "-F", "-"},
                                 table);
    if (file.starts_with(L"one")) std::ranges::replace(xml, '\n', ' ');
    device.Write(L"\\" + file, xml);

    OpenFromMainMenu({L"Track", L"Import"});
    ui->Choose(import_forms::kFormatList, gpx ? L"Format GPX" : L"Google Earth");
    ui->Press(L"OK");
    // The first round finds the layer empty and is not asked; later ones have to agree to replace
    // the track of the round before.
    if (!ui->BoxText().empty()) ui->Press(L"Yes");
    PickImportFile(file);
    const std::vector<Row> track = ReadWithGpsBabel("-t", gpx ? "gpx" : "kml", L"\\" + file);
    EXPECT_EQ(track.size(), 300);
    ExpectSamePositions(Layer(1), track, 1e-8);

    OpenFromMainMenu({L"Tools", L"Import points"});
    ui->Choose(import_forms::kFormatList, gpx ? L"Format GPX" : L"Google Earth");
    ui->Press(L"OK");
    PickImportFile(file);
    const std::vector<Row> rows = ReadWithGpsBabel("-w", gpx ? "gpx" : "kml", L"\\" + file);
    std::vector<TrackSample> points(rows.size());
    ui->Call([&] {
      for (const Point* point : MainMapView->Points.PointsList) {
        if (point->GroupName != title) continue;
        ASSERT_TRUE(point->Name.starts_with(L"Été & "));
        // The prefix has six characters, so "Été & 12" goes to index 12 whatever the order of the
        // list. A point that is missing stays at zero and fails the comparison.
        points.at(std::stoi(point->Name.substr(6))) = {point->LonHalfTurns, point->LatHalfTurns};
      }
    });
    EXPECT_EQ(rows.size(), 300);
    ExpectSamePositions(points, rows, 1e-8);
  }
}

TEST_F(ExchangeJourney, ASavedTrackIsDeletedAndLoadedAgain) {
  StartWithFix();
  WalkNorth(4);
  const int count = TrackPointCount();
  device.Write(L"\\day.wgt", "older");
  OpenFromMainMenu({L"Track", L"Save and Delete"});
  ui->ChooseFile(L"\\day");
  // No must leave both the old file and the track as they were.
  ExpectBox(L"File exists - do you want to replace the existing file?", L"No");
  EXPECT_EQ(device.Read(L"\\day.wgt"), "older");
  EXPECT_EQ(TrackPointCount(), count);
  ui->Press(L"Save and Delete");
  ui->ChooseFile(L"\\day");
  ui->Press(L"Yes");
  EXPECT_TRUE(IsOnMap());
  EXPECT_EQ(TrackPointCount(), 0);
  // Points left in the journal could bring the deleted track back at the next start.
  EXPECT_EQ(device.Journal(), "");

  OpenFromMainMenu({L"Track", L"Save"});
  ExpectBox(L"No track to save");
  ui->Press(L"Back");
  ui->Press(L"Back");
  ASSERT_TRUE(RenameFile(L"\\day.wgt", L"\\day.old"));
  // Gives new points a style by which the forced colour can be told from the saved one.
  ui->Call([] { MainMapView->Tracks.NewPointStyle = 7; });
  // Replacing gives count points, adding to them twice as many, and replacing again count once
  // more. Only the middle round forces the colour.
  for (const bool replace : {true, false, true}) {
    OpenFromMainMenu({L"Track", L"Load"});
    ui->Tick(load_track::kReplace, replace);
    ui->Tick(load_track::kForceColour, !replace);
    ui->Press(L"OK");
    ui->ChooseFile(L"\\day.old");
    ASSERT_EQ(TrackPointCount(), replace ? count : 2 * count);
    EXPECT_EQ(Layer(kLiveLayer).back().style == 7, !replace);
  }
}

TEST_F(ExchangeJourney, ThePreviousTrackComesBackInItsColoursAndOutlivesACrash) {
  InEarlierRun([&] {
    StartWithFix();
    WalkNorth(5);
    MainMapView->SetTrackStyle(kLiveLayer, 9);
    Quit();
  });
  // This run ends without Quit, like a crash, right after the old track was taken back.
  InEarlierRun([&] {
    Start();
    ui->Call([] { DeleteTrackLayer(kLiveLayer); });
    WalkNorth(2);
    OpenFromMainMenu({L"Track", L"Take the previous track again"});
    ExpectBox(L"You're going to lose current track. Do you want to continue?", L"Yes");
  });
  EXPECT_EQ(device.Journal(), "");
  Start();
  // The first fix and five steps of the first run, without the two steps walked in the second.
  ASSERT_EQ(TrackPointCount(), 6);
  EXPECT_EQ(Layer(kLiveLayer).back().style, 9);
}

TEST_F(ExchangeJourney, ACancelledChooserOrAnUnreadableFileLosesNothing) {
  StartWithFix();
  WalkNorth(3);
  const int count = TrackPointCount();
  // One point on the second layer makes the import ask before it replaces anything, and shows at
  // the end whether the layer survived.
  MainMapView->AppendTrackPoint({}, 1);

  OpenFromMainMenu({L"Track", L"Take the previous track again", L"Yes"});
  ExpectBox(kUnreadable);
  for (const wchar_t* button : {L"Save and Delete", L"Save"}) {
    ui->Press(button);
    ui->PressKey(Key::kEscape);
  }

  ui->Press(L"Import");
  ui->Press(L"OK");
  ExpectBox(L"You're going to lose the track of this layer, do you want to continue?", L"Yes");
  ui->Press(L"Cancel");
  // The file has to exist to appear in the tree. It is removed between the choice and OK, so that
  // opening it fails.
  device.Write(L"\\gone.kml", "");
  ui->Press(L"OK");
  ui->Press(L"Yes");
  ui->PickTreeEntry(file_select::kTree, {L"\\", L"gone.kml"});
  RemoveFile(L"\\gone.kml");
  ui->Press(L"OK");
  ExpectBox(kUnreadable);
  ui->Press(L"Cancel");

  ui->Press(L"Load");
  ui->Press(L"OK");
  ui->PressKey(Key::kEscape);
  EXPECT_EQ(ui->Title(), L"Load a track");
  EXPECT_EQ(TrackPointCount(), count);
  EXPECT_EQ(TrackPointCount(1), 1);
  EXPECT_NE(device.Journal(), "");
}

// Other programs refuse such a file too. Its first half would have replaced the layer.
TEST_F(ExchangeJourney, AFileCutShortChangesNothingAndSaysSo) {
  std::string gpx = R"(<?xml version="1.0"?><gpx><wpt lat="1" lon="2"><name>A</name></wpt>)";
  gpx += "<trk><trkseg>\n";
  for (int i = 0; i < 1000; ++i)
    gpx += Sprintf(R"(<trkpt lat="45.%04d" lon="6.5"/>)"
                   "\n",
                   i);
  // Cuts at the first track point of the second half, 12 characters in, just behind the opening
  // quote of its latitude.
  device.Write(L"\\cut.gpx", gpx.substr(0, gpx.find("<trkpt", gpx.size() / 2) + 12));
  EXPECT_NE(RunTool({"gpsbabel", "-i", "gpx", "-f", device.HostPath(L"\\cut.gpx"), "-o", "gpx",
                     "-F", "/dev/null"})
                .exit_code,
            0);
  Start();
  MainMapView->AppendTrackPoint({}, 1);
  const int points = ui->Call([] { return MainMapView->Points.PointsList.Count(); });

  OpenFromMainMenu({L"Track", L"Import"});
  ui->Choose(import_forms::kFormatList, L"Format GPX");
  ui->Press(L"OK");
  ExpectBox(L"You're going to lose the track of this layer, do you want to continue?", L"Yes");
  PickImportFile(L"cut.gpx");
  Inspect("cut_file");
  ExpectBox(L"This file is incomplete!");
  ui->Press(L"Cancel");
  ui->Press(L"Back");
  ui->Press(L"Tools");
  ui->Press(L"Import points");
  ui->Choose(import_forms::kFormatList, L"Format GPX");
  ui->Press(L"OK");
  PickImportFile(L"cut.gpx");
  ExpectBox(L"This file is incomplete!");
  EXPECT_EQ(TrackPointCount(1), 1);
  // The waypoint A stands complete before the cut, so an import that stored points while reading
  // would have added it.
  EXPECT_EQ(ui->Call([] { return MainMapView->Points.PointsList.Count(); }), points);
}

TEST_F(ExchangeJourney, AFullDiskIsReportedAndLosesNeitherTheTrackNorTheOldFile) {
  StartWithFix();
  WalkNorth(5);
  const int count = TrackPointCount();
  const auto fail_to_replace = [&](std::wstring_view path, const Target& button) {
    device.Write(path, "older");
    ui->Press(button);
    ui->ChooseFile(path);
    {
      // The limit starts after the file was chosen and ends with the block, so that only the
      // replacing itself runs into it.
      const FileSizeLimit full_disk(100);
      ui->Press(L"Yes");
    }
    ExpectBox(L"Unable to save: the disk is full!");
    EXPECT_EQ(device.Read(path), "older");
  };
  OpenFromMainMenu({L"Track"});
  fail_to_replace(L"\\day.wgt", L"Save and Delete");
  ui->Press(L"Export");
  fail_to_replace(L"\\day.kml", L"OK");
  EXPECT_EQ(ui->Title(), L"Export the track");
  // The failed "Save and Delete" must not have gone on to delete.
  EXPECT_EQ(TrackPointCount(), count);
  EXPECT_NE(device.Journal(), "");
}

}  // namespace
}  // namespace wexa
