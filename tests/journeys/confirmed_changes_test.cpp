/*
 * Checks that what a user changes survives the sudden end of the program. Prepare builds a device
 * in an earlier run; a second run makes one change taken from a table and then ends without a
 * proper exit, and a last Start loads what is on the disk for the table row's own check. The three
 * suites differ in when the end comes: after the save timer has run, after a save that first
 * failed on a full disk, or while a draft of a save lies on the disk. Runs share nothing but the
 * files of the device, so a check must read state that the last Start loaded.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "app/settings/address_history.h"
#include "app/settings/dashboard_cells.h"
#include "app/settings/graph_selection.h"
#include "app/soft_timers.h"
#include "app/storage/route_file.h"
#include "app/storage/track_files.h"
#include "core/globals/options.h"
#include "core/globals/windows.h"
#include "core/text/format.h"
#include "journeys/fixture/journey.h"
#include "journeys/fixture/write_watch.h"
#include "mapview/map_view.h"
#include "resources/dialogs/address_search.h"
#include "resources/dialogs/export_forms.h"
#include "resources/dialogs/file_select.h"
#include "resources/dialogs/form.h"
#include "resources/dialogs/graph_parameters.h"
#include "resources/dialogs/import_forms.h"
#include "resources/dialogs/map_dialog.h"
#include "resources/dialogs/maps_list.h"
#include "resources/dialogs/points_list.h"
#include "resources/dialogs/route_steps.h"
#include "resources/dialogs/statistics.h"
#include "resources/dialogs/track_colour.h"
#include "support/image_magick.h"
#include "support/ozi_calibration.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Set by Prepare so that ZoomToFit can be told by any other scale at the next start.
constexpr float kFirstScale = 20'000;
constexpr int kSwatch = 9;

// The program is killed two seconds after each change, on whatever screen the change leaves open,
// and the change must be there at the next start.
class ConfirmedChanges : public Journey {
 public:
  using Journey::device;
  using Journey::TrackPointCount;
  using Journey::ui;

  // A walk, a track on layer 1, points A, B and C of which B has a voice memo, a route A, B, the
  // same route the other way in \trip.wgn, a map under the view, and a track to import.
  void Prepare() {
    device.Write(L"\\Maps\\lake.png", Convert("-size 200x200 xc:cyan png24:-"));
    device.Write(L"\\Maps\\lake.map", OziCalibration("lake.png", 200, AroundTheStart()));
    // Lies outside \Maps, so Prepare does not import it and ImportMapFolder still has a second map
    // to add.
    device.Write(L"\\More\\pond.png", Convert("-size 200x200 xc:magenta png24:-"));
    device.Write(L"\\More\\pond.map", OziCalibration("pond.png", 200, AroundTheStart()));
    std::string gpx = "<gpx><trk><trkseg>";
    for (int i = 0; i < 4; ++i) {
      // Four points 100 apart, beside the walk rather than on it; the import must give layer 2
      // exactly these four.
      const SimulatedFix fix = FixAt(100 * i, 50);
      gpx += Sprintf("<trkpt lat=\"%.6f\" lon=\"%.6f\"></trkpt>", fix.latitude, fix.longitude);
    }
    device.Write(L"\\walk.gpx", gpx + "</trkseg></trk></gpx>");
    device.Write(L"\\spot.gpx", R"(<gpx><wpt lat="45.5" lon="6.2"><name>Spot</name></wpt></gpx>)");

    // The starting state is saved by a normal Quit, so what the later runs find comes from the
    // files alone.
    InEarlierRun([&] {
      StartWithFix();
      // The first fix and three steps make the four live points of kWalkedPoints.
      WalkNorth(3);
      AddPoint(L"A", L"", FixAt(200));
      AddPoint(L"B", L"", FixAt(400));
      AddPoint(L"C", L"", FixAt(600));
      // Written straight to the file that belongs to B, without recording anything.
      device.Write(Memo(), "memo");
      ui->Call([] {
        MapView& view = *MainMapView;
        // Layer 1 gets three points, a number that the later checks of its colours and its size
        // rely on.
        for (int i = 0; i < 3; ++i) view.AppendTrackPoint(TrackPoint{}, 1);
        // The file gets the route B, A and the view is left with A, B, so a loaded trip shows by
        // its order.
        view.AddToRoute(Listed(L"B"));
        view.AddToRoute(Listed(L"A"));
        SaveRouteFile(L"\\trip.wgn");
        view.ClearRoute();
        view.AddToRoute(Listed(L"A"));
        view.AddToRoute(Listed(L"B"));
        view.SetManualZoom();
        view.Transform.UserScale = kFirstScale;
      });
      OpenFromMainMenu({L"Advanced Setup", L"Maps", L"Import a dir."});
      ui->PickTreeEntry(file_select::kTree, {L"\\", L"Maps"});
      ui->Press(L"OK");
      ui->Press(L"No");
      ui->Press(L"OK");
      ui->Press(L"Back");
      Quit();
    });
  }

  // As a person who waits a moment; then the run ends as if by a kill.
  void WaitTwoSeconds() {
    // The step of the clock makes the save timer due. Waiting until it is no longer armed shows
    // that it has fired, and waiting for idle lets the work it started finish; without both, the
    // run could end before the save.
    clock.Advance(2000);
    ui->WaitUntil([] { return !IsSoftTimerArmed(MainWindow, SaveTimer); });
    ui->WaitForIdle();
  }

  // Gives null for a name that is not in the list, which the checks of deleted points use. The
  // pointer belongs to the list, so it is used inside ui->Call or merely compared with null.
  static Point* Listed(std::wstring_view name) {
    auto& list = MainMapView->Points.PointsList;
    return list.At(list.IndexOfName(name));
  }

  // Copies the names, so that nothing points into the route once ui->Call has returned.
  static std::vector<std::wstring> StepNames() {
    std::vector<std::wstring> names;
    for (const Point* point : MainMapView->Navigation.Route) names.push_back(point->Name);
    return names;
  }

  // The memo of B, which is the second point made.
  static std::wstring Memo() { return Sprintf(L"%s\\%05d.wav", RecordsFolder, 2); }

  static std::vector<int> ColoursOf(int layer) {
    // The checks call this directly and not through ui->Call, so the lock has to be held until the
    // copy is done.
    const auto lock = MainMapView->LockTracks();
    std::vector<int> colours;
    for (const TrackPoint& point : MainMapView->Tracks.Layers[layer]) {
      colours.push_back(ColourIndexOf(point.Style));
    }
    return colours;
  }

  int MapCount() {
    return ui->Call([] { return MainMapView->Maps.Count(); });
  }

  // ---- The changes, made as a person makes them.

  void TickJoinFarPoints() {
    OpenFromMainMenu({L"Advanced Setup", L"Track"});
    ui->Tick(L"Join far points");
    ui->Press(L"OK");
  }

  void ColourLayer(std::wstring_view layer) {
    OpenFromMainMenu({L"Track", L"Change the color"});
    // The items hold more text than the layer's name, so the start of the text is what is matched.
    ChooseStartingWith(track_colour::kLayerList, layer);
    ui->Press(kColourBox);
    // The swatches stand in rows of seven, 28 pixels apart. Swatch 9 is in column 9 % 7 = 2 and
    // row 9 / 7 = 1, so the tap falls on 86, 78.
    ui->Tap({30 + kSwatch % 7 * 28, 50 + kSwatch / 7 * 28});
    // One OK closes the colour box, the other the dialog beneath it.
    ui->Press(L"OK");
    ui->Press(L"OK");
  }
  void ColourLiveTrack() { ColourLayer(L"Main"); }
  void ColourLayerOne() { ColourLayer(L"Layer 1"); }

  void DeletePointB() {
    OpenFromMainMenu({L"List points"});
    ui->PickTreeEntry(points_list::kTree, {L"B"});
    ui->Press(L"Supp.");
    ui->Press(L"Yes");
  }

  // The methods that change steps leave this dialog open, so the save cannot depend on its being
  // closed.
  void OpenSteps() { OpenFromMainMenu({L"Navigation", L"Setup the route", L"Route with steps"}); }
  void AddStepC() {
    OpenSteps();
    ui->Press(L"Add");
    ui->PickTreeEntry(points_list::kTree, {L"C"});
    ui->Press(L"Ok");
  }
  void RemoveStepA() {
    OpenSteps();
    ui->PickTreeEntry(route_steps::kTree, {L"A"});
    ui->Press(L"Suppr.");
    ui->Press(L"Yes");
  }
  void MoveStepBUp() {
    OpenSteps();
    ui->PickTreeEntry(route_steps::kTree, {L"B"});
    ui->Press(L"Up");
  }

  void LoadTrip() {
    OpenFromMainMenu({L"Navigation", L"Setup the route", L"Load"});
    ui->ChooseFile(L"\\trip.wgn");
    // The load may or may not end in a message; one that is up has to be answered before the test
    // goes on.
    if (!ui->BoxText().empty()) ui->Press(L"OK");
  }
  void DeleteRoute() { OpenFromMainMenu({L"Navigation", L"Setup the route", L"Delete", L"Yes"}); }

  void ChooseDistanceCell() {
    OpenFromMainMenu({L"Tools", L"Dashboard 2"});
    // The tap lands on the first cell of the second dashboard, which the check reads as
    // DashboardCells[1][0].
    ui->Tap({120, 30});
    const std::vector<std::wstring> lines = ui->TreeLines(statistics::kTree);
    const auto distance = std::ranges::find_if(
        lines, [](const std::wstring& line) { return line.starts_with(L"Distance"); });
    // Returns from this method only, before the end iterator would be dereferenced; the test
    // itself carries on.
    ASSERT_NE(distance, lines.end()) << testing::PrintToString(lines);
    ui->PickTreeEntry(statistics::kTree, {*distance});
    ui->Press(L"Ok");
  }

  void OpenMaps() { OpenFromMainMenu({L"Advanced Setup", L"Maps"}); }
  void RenameMap() {
    OpenMaps();
    ui->PickTreeEntry(maps_list::kTree, {L"Maps", L"lake"});
    ui->Press(L"Update");
    ui->Type(map_dialog::kNameField, L"Lagoon");
    ui->Press(L"OK");
  }
  void DeleteMap() {
    OpenMaps();
    ui->PickTreeEntry(maps_list::kTree, {L"Maps", L"lake"});
    ui->Press(L"Delete");
    ui->Press(L"Yes");
  }
  void ImportMapFolder() {
    OpenMaps();
    ui->Press(L"Import a dir.");
    ui->PickTreeEntry(file_select::kTree, {L"\\", L"More"});
    ui->Press(L"OK");
    ui->Press(L"No");
    ui->Press(L"OK");
  }

  void GraphSpeedBehind() {
    OpenFromMainMenu({L"Tools", L"Graphics", L"Conf"});
    // The blue list sets the second of the two series, Kinds[1].
    ui->Choose(graph_parameters::kBlueList, L"Speed");
    ui->Press(L"Back");
  }

  void TapPanel() {
    const PixelRect client = MainWindow.ClientRect();
    // Two pixels above the lower edge, where the panel is.
    Tap({client.Centre().x, client.bottom - 2});
  }
  void PressZoomButton(OnScreenButton button) {
    // The buttons are made visible before the layout is asked for, in one call, so that the place
    // fits the state of the view. value() throws if the button has no place in the layout. The tap
    // itself is made after the call has returned.
    const PixelPoint place = ui->Call([&] {
      MainMapView->ViewState.Clear(ViewButtonsHidden);
      const ButtonLayout layout = MainMapView->LayoutButtons(MainWindow.ClientRect());
      return layout.Buttons[static_cast<int>(button)].value().Centre();
    });
    Tap(place);
  }
  void PressZoomToFit() { PressZoomButton(OnScreenButton::kZoomToFit); }
  void PressZoomToMap() { PressZoomButton(OnScreenButton::kZoomToMap); }

  // Neither dialog starts on GPX.
  void ImportGpxPoints() {
    OpenFromMainMenu({L"Tools", L"Import points"});
    ui->Choose(import_forms::kFormatList, L"Format GPX");
    ui->Press(L"OK");
    ui->PickTreeEntry(file_select::kTree, {L"\\", L"spot.gpx"});
    ui->Press(L"OK");
  }
  void ExportTrackAsGpx() {
    OpenFromMainMenu({L"Track", L"Export"});
    ui->Choose(export_forms::kFormatList, L"Format GPX");
    ui->Press(L"OK");
    ui->ChooseFile(L"\\out");
  }
  void SearchInFrance() {
    OpenFromMainMenu({L"Tools", L"Search for an address", L"Yes"});
    ui->Type(address_search::kCountry, L"France");
    ui->Press(L"Search");
    // No geocoder host is set up here, so the search ends in a message; the country must be
    // remembered all the same.
    ui->WaitForBox();
    ui->Press(L"OK");
  }
  // Opens the dialog afresh and leaves it open, so the text is the format that the program
  // remembered and not one chosen in this run.
  std::wstring FormatShownBy(std::initializer_list<Target> buttons, int list) {
    OpenFromMainMenu(buttons);
    return ui->Text(list);
  }

  void SaveTrackAs(const Target& button) {
    OpenFromMainMenu({L"Track", button});
    // The name is typed without an extension; the checks look for \saved.wgt.
    ui->ChooseFile(L"\\saved");
  }
  void SaveTrack() { SaveTrackAs(L"Save"); }
  void SaveAndDeleteTrack() { SaveTrackAs(L"Save and Delete"); }
  void AddPointD() { AddPoint(L"D", L"", FixAt(800)); }

  void ImportTrackIntoLayerTwo() {
    OpenFromMainMenu({L"Track", L"Import"});
    ui->Choose(import_forms::kFormatList, L"Format GPX");
    ChooseStartingWith(import_forms::kLayerList, L"Layer 2");
    ui->Press(L"OK");
    ui->PickTreeEntry(file_select::kTree, {L"\\", L"walk.gpx"});
    ui->Press(L"OK");
  }

 private:
  // A square reaching 1000 to each side of the start, so both maps lie under the view. The edges
  // go west, south, east, north.
  static MapEdges AroundTheStart() {
    const SimulatedFix south_west = FixAt(-1000, -1000);
    const SimulatedFix north_east = FixAt(1000, 1000);
    return {south_west.longitude, south_west.latitude, north_east.longitude, north_east.latitude};
  }

  // Chooses the first item that fits. If there is none, the test is marked as failed but goes on
  // with the old choice.
  void ChooseStartingWith(int combo, std::wstring_view start) {
    for (const std::wstring& item : ui->Items(combo)) {
      if (item.starts_with(start)) return ui->Choose(combo, item);
    }
    ADD_FAILURE() << "no item " << testing::PrintToString(std::wstring(start));
  }
};

// One row of the table: how the change is made, and what the next run must show.
struct Change {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  void (ConfirmedChanges::*make)();
  // A plain function outside the fixture, which is why ConfirmedChanges makes the members it needs
  // public.
  void (*expect)(ConfirmedChanges&);
  // False ends the run right after the change, before the save timer is due.
  bool waits = true;
};

// Without this, GoogleTest would print the row as raw bytes.
void PrintTo(const Change& change, std::ostream* stream) { *stream << change.name; }

const Change kChanges[] = {
    {"JoinFarPoints", &ConfirmedChanges::TickJoinFarPoints,
     [](ConfirmedChanges&) { EXPECT_TRUE(MainMapView->ModeFlags.Has(ModeJoinFarPoints)); }},
    {"LiveTrackColour", &ConfirmedChanges::ColourLiveTrack,
     [](ConfirmedChanges& test) {
       EXPECT_THAT(test.ColoursOf(kLiveLayer), testing::Each(kSwatch));
       // The colour must hold for points still to come as well as for those already recorded.
       EXPECT_EQ(ColourIndexOf(MainMapView->Tracks.NewPointStyle), kSwatch);
     }},
    {"LayerColour", &ConfirmedChanges::ColourLayerOne,
     [](ConfirmedChanges& test) {
       EXPECT_THAT(test.ColoursOf(1), ElementsAre(kSwatch, kSwatch, kSwatch));
     }},
    {"PointDeletedInTheList", &ConfirmedChanges::DeletePointB,
     [](ConfirmedChanges& test) {
       EXPECT_EQ(test.ui->Call([] { return ConfirmedChanges::Listed(L"B"); }), nullptr);
       EXPECT_FALSE(test.device.Exists(ConfirmedChanges::Memo()));
     }},
    {"PointDeletedJustBeforeTheKill", &ConfirmedChanges::DeletePointB,
     [](ConfirmedChanges& test) {
       // The list without B was not saved yet, so B comes back, and its memo must come back with
       // it. Deleting the memo at once, before the list is saved, would break this.
       EXPECT_NE(test.ui->Call([] { return ConfirmedChanges::Listed(L"B"); }), nullptr);
       EXPECT_EQ(test.device.Read(ConfirmedChanges::Memo()), "memo");
     },
     /*waits=*/false},
    {"RouteStepAdded", &ConfirmedChanges::AddStepC,
     [](ConfirmedChanges& test) {
       EXPECT_THAT(test.ui->Call(ConfirmedChanges::StepNames), ElementsAre(L"A", L"B", L"C"));
     }},
    {"RouteStepRemoved", &ConfirmedChanges::RemoveStepA,
     [](ConfirmedChanges& test) {
       EXPECT_THAT(test.ui->Call(ConfirmedChanges::StepNames), ElementsAre(L"B"));
     }},
    {"RouteStepMoved", &ConfirmedChanges::MoveStepBUp,
     [](ConfirmedChanges& test) {
       EXPECT_THAT(test.ui->Call(ConfirmedChanges::StepNames), ElementsAre(L"B", L"A"));
     }},
    {"RouteLoaded", &ConfirmedChanges::LoadTrip,
     [](ConfirmedChanges& test) {
       EXPECT_THAT(test.ui->Call(ConfirmedChanges::StepNames), ElementsAre(L"B", L"A"));
     }},
    {"RouteDeleted", &ConfirmedChanges::DeleteRoute,
     [](ConfirmedChanges& test) {
       EXPECT_THAT(test.ui->Call(ConfirmedChanges::StepNames), IsEmpty());
     }},
    {"DashboardCell", &ConfirmedChanges::ChooseDistanceCell,
     [](ConfirmedChanges&) { EXPECT_EQ(DashboardCells[1][0], kStatDistance); }},
    {"MapRenamed", &ConfirmedChanges::RenameMap,
     [](ConfirmedChanges& test) {
       EXPECT_EQ(test.ui->Call([] { return MainMapView->Maps.MapAt(0)->Settings().Name; }),
                 L"Lagoon");
     }},
    {"MapDeleted", &ConfirmedChanges::DeleteMap,
     [](ConfirmedChanges& test) { EXPECT_EQ(test.MapCount(), 0); }},
    {"MapFolderImported", &ConfirmedChanges::ImportMapFolder,
     [](ConfirmedChanges& test) { EXPECT_EQ(test.MapCount(), 2); }},
    {"GraphParameters", &ConfirmedChanges::GraphSpeedBehind,
     [](ConfirmedChanges&) { EXPECT_EQ(GraphSelection.Kinds[1], GraphSeries::kSpeed); }},
    {"PanelTapped", &ConfirmedChanges::TapPanel,
     [](ConfirmedChanges&) { EXPECT_NE(MainMapView->GetDisplayField(DisplayPanelMode), 0); }},
    {"ZoomToFit", &ConfirmedChanges::PressZoomToFit,
     [](ConfirmedChanges&) { EXPECT_NE(MainMapView->Transform.UserScale, kFirstScale); }},
    {"ZoomToMap", &ConfirmedChanges::PressZoomToMap,
     [](ConfirmedChanges&) { EXPECT_TRUE(MainMapView->ModeFlags.Has(ModeZoomToMap)); }},
    {"TrackImportedIntoALayer", &ConfirmedChanges::ImportTrackIntoLayerTwo,
     [](ConfirmedChanges& test) { EXPECT_EQ(test.TrackPointCount(2), 4); }},
    {"PointsImportsFormat", &ConfirmedChanges::ImportGpxPoints,
     [](ConfirmedChanges& test) {
       EXPECT_NE(test.ui->Call([] { return ConfirmedChanges::Listed(L"Spot"); }), nullptr);
       // The dialog is opened again in the new run, which shows that the format was saved along
       // with the point.
       EXPECT_EQ(test.FormatShownBy({L"Tools", L"Import points"}, import_forms::kFormatList),
                 L"Format GPX");
     }},
    {"ExportsFormat", &ConfirmedChanges::ExportTrackAsGpx,
     [](ConfirmedChanges& test) {
       EXPECT_EQ(test.FormatShownBy({L"Track", L"Export"}, export_forms::kFormatList),
                 L"Format GPX");
     }},
    {"AddressHistory", &ConfirmedChanges::SearchInFrance,
     [](ConfirmedChanges&) { EXPECT_EQ(AddressHistory.Country[0], L"France"); }},
};

class KilledAfterAChange : public ConfirmedChanges, public testing::WithParamInterface<Change> {};

TEST_P(KilledAfterAChange, KeepsIt) {
  Prepare();
  InEarlierRun([&] {
    // The body ends without Quit, so the save made at a normal exit cannot hide a change that was
    // not saved.
    Start();
    (this->*GetParam().make)();
    if (GetParam().waits) WaitTwoSeconds();
  });
  Start();
  GetParam().expect(*this);
}

INSTANTIATE_TEST_SUITE_P(Each, KilledAfterAChange, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The same on a disk that is full when the change is made, and freed a moment later.

class KilledAfterAChangeOnAFullDisk : public ConfirmedChanges,
                                      public testing::WithParamInterface<Change> {};

TEST_P(KilledAfterAChangeOnAFullDisk, KeepsItOnceThereIsRoom) {
  Prepare();
  InEarlierRun([&] {
    Start();
    {
      // Files cannot grow beyond 100 bytes while this object lives, which stands for the full
      // disk. The message has to be awaited inside the block, as it shows that a save was tried
      // and failed; the wait after the block then gives the program room to save again.
      const FileSizeLimit full_disk(100);
      (this->*GetParam().make)();
      EXPECT_EQ(ui->WaitForBox(), L"Unable to save: the disk is full!");
      ui->Press(L"OK");
    }
    WaitTwoSeconds();
  });
  Start();
  GetParam().expect(*this);
}

// One change for each file that a change marks.
std::vector<Change> ChangesOfEachFile() {
  // Picks rows of kChanges by name and keeps their order. A name that fits no row adds nothing, so
  // a row that is renamed there must be renamed here too.
  std::vector<Change> changes;
  for (const Change& change : kChanges) {
    for (const std::string_view name : {"JoinFarPoints", "LayerColour", "PointDeletedInTheList",
                                        "RouteStepAdded", "MapRenamed"}) {
      if (change.name == name) changes.push_back(change);
    }
  }
  return changes;
}

INSTANTIATE_TEST_SUITE_P(Each, KilledAfterAChangeOnAFullDisk,
                         testing::ValuesIn(ChangesOfEachFile()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Killed in the middle of the save that a change brings about, or of the exit's save.

// Ends the run as a kill would, while the so-manyth draft that a save writes beside its file is
// there: the moment at which a kill leaves something to clear up.
class KillDuringDraft {
 public:
  // Starts a thread that sleeps until the given number of drafts has been seen. If a run writes
  // fewer, it goes on to its normal end and the destructor calls the thread off.
  KillDuringDraft(const JourneyDevice& device, int draft)
      : watch_(device, {L"\\", kDeviceProgramFolder, L"\\Temp\\WexaVelmora"}),
        killer_([this, draft] {
          // Returns when the draft is there or when the run is over; the next line tells the two
          // apart.
          watch_.AwaitDrafts(draft, [this] { return stop_.load(); });
          // Ends the whole process at once, without destructors or the flushing of streams, as a
          // kill does. The body of InEarlierRun therefore needs a process of its own.
          if (!stop_) _exit(EXIT_SUCCESS);
        }) {}
  ~KillDuringDraft() {
    // The flag must be set before the join, or the join would wait for a draft that may never
    // come. A std::thread that is destroyed while still joinable ends the program.
    stop_ = true;
    killer_.join();
  }
  KillDuringDraft(const KillDuringDraft&) = delete;
  KillDuringDraft& operator=(const KillDuringDraft&) = delete;

 private:
  // Members are built in the order of their declaration: the watch and the flag must stand before
  // the thread, which uses both as soon as it starts.
  const WriteWatch watch_;
  std::atomic<bool> stop_ = false;
  std::thread killer_;
};

// The first, second and third draft of the saves that a change brings about.
constexpr int kDrafts = 3;
// The live track that Prepare leaves: the first fix and three steps north.
constexpr int kWalkedPoints = 4;

struct KilledSave {
  const char* name;
  void (ConfirmedChanges::*make)();
  // What the next run may find: what was there before, or the change whole.
  void (*expect)(ConfirmedChanges&);
};

void PrintTo(const KilledSave& save, std::ostream* stream) { *stream << save.name; }

// A track file that was saved is whole, as the live track was.
void ExpectWholeOrNoSavedTrack(ConfirmedChanges& test) {
  // The kill may come before the file has its final name, so a missing file is allowed, but a
  // damaged one is not.
  if (!test.device.Exists(L"\\saved.wgt")) return;
  // Loaded into layer 3, which nothing else here fills, so the count below is that of the file
  // alone.
  EXPECT_EQ(test.ui->Call([] { return LoadTrackLayer(3, L"\\saved.wgt"); }), ReadOutcome::kWhole);
  EXPECT_EQ(test.TrackPointCount(3), kWalkedPoints);
}

// Rows with an empty check still go through the checks that the test makes after each kill.
const KilledSave kKilledSaves[] = {
    {"ExitSave", &ConfirmedChanges::AddPointD, [](ConfirmedChanges&) {}},
    {"TrackSaved", &ConfirmedChanges::SaveTrack,
     [](ConfirmedChanges& test) {
       // Saving a copy must not touch the live track, whichever draft the kill hits.
       EXPECT_EQ(test.TrackPointCount(), kWalkedPoints);
       ExpectWholeOrNoSavedTrack(test);
     }},
    {"TrackSavedAndDeleted", &ConfirmedChanges::SaveAndDeleteTrack,
     [](ConfirmedChanges& test) {
       // Either the live track is still complete, or it is empty and the saved file holds it. This
       // fails if the deletion reaches the disk before the file does.
       if (test.TrackPointCount() != kWalkedPoints) {
         EXPECT_EQ(test.TrackPointCount(), 0);
         ASSERT_TRUE(test.device.Exists(L"\\saved.wgt")) << "the track is lost";
       }
       ExpectWholeOrNoSavedTrack(test);
     }},
    {"TrackImportedIntoALayer", &ConfirmedChanges::ImportTrackIntoLayerTwo,
     [](ConfirmedChanges& test) { EXPECT_THAT(test.TrackPointCount(2), testing::AnyOf(0, 4)); }},
    {"JoinFarPoints", &ConfirmedChanges::TickJoinFarPoints, [](ConfirmedChanges&) {}},
    {"LiveTrackColour", &ConfirmedChanges::ColourLiveTrack,
     [](ConfirmedChanges& test) {
       const std::vector<int> colours = test.ColoursOf(kLiveLayer);
       // Old or new colour, but the same for each point; a mixture would mean that half a change
       // was saved.
       EXPECT_THAT(colours, testing::Each(colours.front()));
     }},
    {"PointDeleted", &ConfirmedChanges::DeletePointB,
     [](ConfirmedChanges& test) {
       // As long as B is listed its memo must exist. Once B is gone, a memo left behind is not
       // counted as a loss.
       if (test.ui->Call([] { return ConfirmedChanges::Listed(L"B"); })) {
         EXPECT_EQ(test.device.Read(ConfirmedChanges::Memo()), "memo");
       }
     }},
    {"RouteStepAdded", &ConfirmedChanges::AddStepC,
     [](ConfirmedChanges& test) {
       EXPECT_THAT(test.ui->Call(ConfirmedChanges::StepNames),
                   testing::AnyOf(ElementsAre(L"A", L"B"), ElementsAre(L"A", L"B", L"C")));
     }},
};

// The names of the records of the configuration, each of which stands for a setting.
std::set<std::string> RecordNames(const std::string& config) {
  std::set<std::string> names;
  for (std::size_t start = 0; start < config.size();) {
    // The last line may lack its newline; find then gives npos, and the smaller value, the size,
    // ends the loop.
    const std::size_t end = std::min(config.find('\n', start), config.size());
    // The name runs up to the first bar: "SatDsp|1|2|" gives "SatDsp". Values are left out, since
    // the change may alter them.
    names.insert(config.substr(start, config.find('|', start) - start));
    start = end + 1;
  }
  return names;
}

class KilledDuringASave : public ConfirmedChanges,
                          public testing::WithParamInterface<std::tuple<KilledSave, int>> {};

TEST_P(KilledDuringASave, LosesNothingThatWasSavedBefore) {
  const auto& [save, draft] = GetParam();
  Prepare();
  // Taken after Prepare and before the change: these settings and the file names below are what
  // must still be there at the end.
  const std::set<std::string> settings = RecordNames(device.Config());
  std::set<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(device.HostPath(kDeviceProgramFolder))) {
    files.insert(entry.path().filename().string());
  }
  InEarlierRun([&] {
    Start();
    // Made after Start, so that only drafts written from here on count, and alive until after
    // Quit, so that the exit's save is covered too. The parameter counts from 0, hence draft + 1:
    // 0 waits for the first draft.
    const KillDuringDraft kill(device, draft + 1);
    (this->*save.make)();
    WaitTwoSeconds();
    Quit();
  });

  Start();
  // None of the changes touches layer 1 or deletes A or C, so these must be intact after each of
  // them.
  EXPECT_EQ(TrackPointCount(1), 3);
  for (const auto name : {L"A", L"C"}) EXPECT_NE(ui->Call([&] { return Listed(name); }), nullptr);
  save.expect(*this);
  // A normal exit writes the configuration again; a setting that Start failed to read would now be
  // missing from it.
  Quit();
  // std::ranges::includes needs sorted ranges, which the two sets are.
  EXPECT_TRUE(std::ranges::includes(RecordNames(device.Config()), settings)) << "a setting is lost";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(device.Root())) {
    const std::string name = entry.path().filename().string();
    // A name found anywhere on the device is struck off, so what is left in the set has
    // disappeared.
    files.erase(name);
    // The run that has just started and quit must have cleared away whatever the kill left under
    // such names.
    EXPECT_THAT(name, testing::Not(testing::ContainsRegex("^.wexa-|unread")));
  }
  EXPECT_THAT(files, IsEmpty()) << "files are gone";
}

INSTANTIATE_TEST_SUITE_P(Seeded, KilledDuringASave,
                         testing::Combine(testing::ValuesIn(kKilledSaves),
                                          testing::Range(0, kDrafts)),
                         [](const auto& info) {
                           // Gives names such as TrackSaved_0, where the number is the draft
                           // counted from 0.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace wexa
