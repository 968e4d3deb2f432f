/*
 * Checks that settings, points, routes and track marks survive being saved and loaded again, and
 * what happens when a file is absent, damaged or cannot be written. Tests change MainMapView and
 * global settings, set marks in StateFlags and StateFlags2, and call SaveModifiedData, which
 * writes what is marked, or all of it with SaveScope::kEverything. Restart then loads the files
 * into a new view. A mark is cleared only by a save that succeeds, so the order of marking, saving
 * and restarting matters in these tests.
 */
#include "app/storage/program_data.h"

#include <sstream>

#include "app/receiver/gps_control.h"
#include "app/settings/address_history.h"
#include "app/settings/dashboard_cells.h"
#include "app/settings/graph_selection.h"
#include "app/settings/key_action_table.h"
#include "app/storage/route_file.h"
#include "app/storage/track_files.h"
#include "app/storage_fixture.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "platform/system/file_system.h"

namespace wexa {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ProgramData : public StorageTest {
 protected:
  // Renewing the view first ensures that the points and route seen afterwards come from the files
  // and not from memory.
  void Restart() {
    RenewView();
    LoadStartupData();
  }

  static Point* AddPoint(std::wstring_view name, std::wstring_view comment = {}) {
    // Each point lies 0.01 degrees east of the one before, because points equal in name and place
    // would be read back as one. Dividing by 100.0 matters: a whole-number division would put them
    // all at 6.
    Point point(name, L"Group", 45, 6 + MainMapView->Points.PointsList.Count() / 100.0);
    point.SetComment(comment);
    return MainMapView->MergePoint(point, MergeMode::kAlwaysAdd);
  }

  // Leaves out Points.Gps, which is in the list without having been added by a test.
  static int PointCount() { return MainMapView->Points.PointsList.Count() - 1; }
};

constexpr std::wstring_view kDataFiles[] = {L"WexaVelmora.ini", L"WexaVelmora.wgm",
                                            L"WexaVelmora.net", L"WexaVelmora.wgn",
                                            L"WexaVelmora.wgp"};

TEST_F(ProgramData, AFirstRunSavesTheDefaults) {
  LoadStartupData();
  // Starting without files marks nothing as modified, so this save must not create any file.
  SaveModifiedData();
  EXPECT_THAT(ListFolder(MainMapView->ProgramFolder), IsEmpty());

  SaveModifiedData(SaveScope::kEverything);
  const std::string config = Read(L"WexaVelmora.ini");
  EXPECT_TRUE(config.starts_with("Serial6|0|0|0|4098|\nDIZEvi|Status4|")) << config;
  EXPECT_THAT(config, HasSubstr("|Alert 400m|"));
  // Compared as one block, so the order of the records is checked along with their values.
  EXPECT_THAT(config,
              HasSubstr("TracePath||\nTraceArchivePath||\nExportPath||\nNavigatePath||\n"
                        "BmpPath||\nCmtPath||\nRecorderPath|\\My Documents\\WexaGPSRecords|\n"
                        "RecImportPath||\n"
                        "Key7|0|3|14|4|34|33|3|0|1|15|\n"
                        "Key7|1|0|19|0|28|27|9|0|0|0|\n"
                        "Key7|2|0|16|0|32|31|5|0|0|0|\n"
                        "Key7|3|0|0|0|26|25|6|0|0|0|\n"
                        "Key7|4|0|0|0|0|0|0|0|0|0|\n"
                        "Graph2|0|1|0|0|0|\n"
                        "Global3|44|0|0||\n"
                        "Dash8|0|25|26|28|34|37|35|10|7|\n"
                        "Dash8|1|25|17|22|7|16|21|10|26|\n"
                        "Dash8|2|46|50|51|53|25|-1|-1|-1|\n"
                        "HCity|0||0||0||0||\nHCountry|0||0||0||0||\nHStreet|0||0||0||0||\n"));
}

TEST_F(ProgramData, SettingsComeBackAsTheyWereWritten) {
  // A text that may contain a bar has its length before it: "3|a|b" is the street "a|b", "0|" an
  // empty one and "5|Son|1" the sound "Son|1". A path has no length and runs to the last bar of
  // its line. The byte E9 is one Latin-1 character, so "\xE9t" counts as 2.
  const std::string records =
      "TraceArchivePath|\\Caf\xE9|a|\nKey7|4|41|1|2|3|4|5|6|7|8|\nGraph2|3|7|0|2|4|\n"
      "Global3|2236|12|5|Son|1|\nDash8|2|81|-1|0|1|2|3|4|5|\nHStreet|3|a|b|0||2|\xE9t|1|z|\n";
  Write(L"WexaVelmora.ini", records);
  LoadStartupData();
  EXPECT_EQ(TraceArchivePath, L"\\Caf\u00E9|a");
  EXPECT_EQ(NoFixSound(), L"Son|1");
  EXPECT_THAT(AddressHistory.Street, ElementsAre(L"a|b", L"", L"\u00E9t", L"z"));

  SaveModifiedData(SaveScope::kEverything);
  std::istringstream lines(records);
  for (std::string line; std::getline(lines, line);) {
    // The line ends on both sides make sure that the whole record is found and not a part of a
    // longer one.
    EXPECT_THAT(Read(L"WexaVelmora.ini"), HasSubstr("\n" + line + "\n"));
  }
}

TEST_F(ProgramData, ValuesThatAreMissingOrOutOfRangeKeepTheirDefaults) {
  // Rows that do not exist, such as Key7|5 and Dash8|3, are ignored. HCountry gives a length of 2,
  // but no bar follows "fr", so nothing is taken from that record, and TracePath lacks its closing
  // bar.
  Write(L"WexaVelmora.ini",
        "Key7|3|9|\nKey7|5|1|1|1|\nKey7|0|42|-1|x|\nDash8|3|1|\nDash8|0|82|-2|5\nGraph2|1|8|-1|\n"
        "Global3|44|-5|0||\nHCity|-1|x|\nHCountry|2|frX|1|a|\nTracePath|\\unclosed\nUnknown|1|\n"
        "DIZEvi|Status4|68|0|\n");
  LoadStartupData();

  KeyActionChains keys = DefaultKeyActions();
  // Values are judged one by one. The short record Key7|3|9| still sets the single value it has,
  // and in Dash8|0|82|-2|5 the 82 and -2 are refused while the 5 reaches cell 2.
  keys[ActionKey::kOk][3] = KeyAction::kRoute;
  EXPECT_EQ(KeyActionTable, keys);
  DashboardTable cells = kDefaultDashboardCells;
  cells[0][2] = 5;
  EXPECT_EQ(DashboardCells, cells);
  EXPECT_EQ(GraphSelection.Kinds, GraphChoices().Kinds);
  EXPECT_EQ(MainMapView->Maps.MemoryBudgetMB, 0);
  EXPECT_THAT(AddressHistory.City, Each(IsEmpty()));
  EXPECT_THAT(AddressHistory.Country, Each(IsEmpty()));
  EXPECT_EQ(TracePath, L"");
  EXPECT_FALSE(MainMapView->ModeFlags.Has(ModeArchiveTrack)) << "there is no archive folder";
}

TEST_F(ProgramData, PointsAndARouteWithLongCommentsComeBackInEitherForm) {
  const std::wstring comment(4000, L'c');
  MainMapView->AddToRoute(AddPoint(L"Far", comment));
  MainMapView->AddToRoute(AddPoint(L"Near"));
  // The second pass saves what the first one read back, so the points go through both forms in
  // turn.
  for (const bool as_text : {false, true}) {
    OptionFlags.Set(OldSavingFormat, as_text);
    StateFlags.Set(PointsModified);
    SaveModifiedData();
    EXPECT_EQ(Read(L"WexaVelmora.wgp").starts_with("GPSCoord|"), as_text);
    // The configuration was never marked, so saving the points must not create its file.
    EXPECT_FALSE(device.Exists(ProgramFile(L"WexaVelmora.ini")));

    Restart();
    EXPECT_EQ(PointCount(), 2);
    ASSERT_EQ(MainMapView->Navigation.Route.Count(), 2);
    EXPECT_EQ(MainMapView->Navigation.Route.At(0)->Comment, comment);
    // Loading the route must not count as a change to it, or each start would cause another save.
    EXPECT_FALSE(StateFlags.Has(RouteModified));
  }
  EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// A file written twice over the same points, as an import repeated, holds each of them once more.
TEST_F(ProgramData, ARepeatedPointIsReadOnceAndKeepsWhatItFirstHad) {
  // kAlwaysAdd puts both in the list although name, group and place are equal. Only reading the
  // file drops the second, so the comment "first" survives.
  for (const std::wstring_view comment : {L"first", L"again"}) {
    Point repeated(L"Refuge", L"Group", 45.5, 6.25);
    repeated.SetComment(comment);
    MainMapView->MergePoint(repeated, MergeMode::kAlwaysAdd);
  }
  AddPoint(L"Refuge");  // of the same name, elsewhere
  AddPoint(L"Summit");
  StateFlags.Set(PointsModified);
  SaveModifiedData();

  Restart();
  std::vector<std::wstring> points;
  for (const Point* point : MainMapView->Points.PointsList) {
    if (point != MainMapView->Points.Gps) points.push_back(point->Name + L" " + point->Comment);
  }
  std::ranges::sort(points);
  EXPECT_THAT(points, ElementsAre(L"Refuge ", L"Refuge first", L"Summit "));
  // Leaving out a repeated point does not mark the points as modified.
  EXPECT_FALSE(StateFlags.Has(PointsModified));
}

TEST_F(ProgramData, ARouteFileBringsItsPointsAndAMissingOneChangesNothing) {
  MainMapView->AddToRoute(AddPoint(L"A"));
  MainMapView->AddToRoute(AddPoint(L"B"));
  ASSERT_TRUE(SaveRouteFile(L"\\tour.wgn"));
  // The new view knows neither A nor B, so both must come from the route file. They are marked as
  // modified because the points file does not have them yet.
  RenewView();
  LoadRouteFile(L"\\tour.wgn");
  EXPECT_THAT(boxes.Texts(), ElementsAre(L" 2 points added!"));
  EXPECT_TRUE(StateFlags.Has(PointsModified));

  LoadRouteFile(L"\\missing.wgn");
  EXPECT_EQ(MainMapView->Navigation.Route.Count(), 2);
}

TEST_F(ProgramData, AFullDiskIsReportedAndLeavesEveryFileWhole) {
  MainMapView->AddToRoute(AddPoint(L"A"));
  // Gives each file a complete earlier content, which the failed save below must leave untouched.
  SaveModifiedData(SaveScope::kEverything);
  std::vector<std::string> before;
  for (const auto name : kDataFiles) before.push_back(Read(name));

  MainMapView->AddToRoute(AddPoint(L"B"));
  TracePath = L"\\changed";
  {
    // Stands in for the full disk until the end of the block, so the comparison after it runs
    // without the limit.
    const FileSizeLimit full_disk(20);
    SaveModifiedData(SaveScope::kEverything);
  }
  // Every file fails alike: one box says so for all of them.
  EXPECT_THAT(boxes.Texts(), testing::ElementsAre(L"Unable to save: the disk is full!"));
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Read(kDataFiles[i]), before[i]);
}

// The disk is full for a while: what is marked stays marked, is told once, and the first save
// after room is made writes it. (The maps file, empty here, is written even on a full disk.)
TEST_F(ProgramData, WhatAFullDiskKeptFromTheFilesIsWrittenOnceThereIsRoom) {
  SaveModifiedData(SaveScope::kEverything);
  const auto mark_everything = [] {
    for (const StateFlag bit : {ConfigModified, PointsModified, RouteModified}) {
      StateFlags.Set(bit);
    }
    StateFlags2.Set(TileCacheModified);
    MarkTrackLayerModified(2);
  };
  // In this order: configuration, map tiles, points, route, track layers. One vector lets a single
  // check cover them all.
  const auto marks = [] {
    return std::vector<bool>{StateFlags.Has(ConfigModified), StateFlags2.Has(TileCacheModified),
                             StateFlags.Has(PointsModified), StateFlags.Has(RouteModified),
                             HasModifiedTrackLayers()};
  };
  MainMapView->AddToRoute(AddPoint(L"A"));
  TracePath = L"\\changed";
  // Gives the marked layer a point, so that there is a track to be written.
  MainMapView->AppendTrackPoint(TrackPoint{}, 2);
  mark_everything();
  {
    const FileSizeLimit full_disk(20);
    EXPECT_FALSE(SaveModifiedData());
    EXPECT_THAT(marks(), Each(true));
    EXPECT_TRUE(IsSaveRetryPending());
    // The repeated attempt fails too but shows no further box, which is why one text is expected
    // after the block.
    EXPECT_FALSE(SaveModifiedData()) << "the disk is still full";
  }
  EXPECT_THAT(boxes.Texts(), ElementsAre(L"Unable to save: the disk is full!"));
  EXPECT_TRUE(SaveModifiedData());
  EXPECT_THAT(marks(), Each(false));
  EXPECT_FALSE(IsSaveRetryPending());
  EXPECT_THAT(Read(L"WexaVelmora.ini"), HasSubstr("TracePath|\\changed|"));
  Restart();
  EXPECT_EQ(PointCount(), 1);

  // The successful save ended the first run of failures, so this one has to be told again.
  mark_everything();
  {
    const FileSizeLimit full_disk(20);
    EXPECT_FALSE(SaveModifiedData());
  }
  EXPECT_EQ(boxes.Texts().size(), 2u) << "a new failure after a success is told again";
}

TEST_F(ProgramData, WhatCouldNotBeReadIsSetAsideBeforeAnySave) {
  // Writing a file "inside" turns each data file name into a folder, which cannot be read as a
  // file but holds content that must be kept.
  for (const std::wstring_view name : kDataFiles) Write(std::wstring(name) + L"\\inside", "kept");
  LoadStartupData();
  AddPoint(L"A");
  AddPoint(L"B");
  SaveModifiedData(SaveScope::kEverything);
  for (const auto name : kDataFiles)
    EXPECT_EQ(Read(std::wstring(name) + L".unread1\\inside"), "kept");

  std::string damaged = Read(L"WexaVelmora.wgp");
  // Losing 3 bytes spoils only the end of the file, so one of the two points is still read.
  damaged.resize(damaged.size() - 3);
  Write(L"WexaVelmora.wgp", damaged);
  Restart();
  EXPECT_EQ(PointCount(), 1);
  SaveModifiedData(SaveScope::kEverything);
  // The number 1 is taken by the folder set aside earlier, so the damaged file gets 2 and does not
  // overwrite it.
  EXPECT_EQ(Read(L"WexaVelmora.wgp.unread2"), damaged);
  EXPECT_THAT(boxes.Texts(), IsEmpty());
}

}  // namespace
}  // namespace wexa
