/*
 * Routes are built, followed, edited, saved and exchanged through the program's own screens, as a
 * user would do it. The helpers set up three points on a line and a route over them in a different
 * order, so that a wrong order or a wrong target shows up in the names. The tests then compare
 * three views of the route: the lines of the steps screen, the program's own route and target, and
 * the files it writes.
 */
#include <gmock/gmock.h>

#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "resources/dialogs/dashboard.h"
#include "resources/dialogs/export_forms.h"
#include "resources/dialogs/file_select.h"
#include "resources/dialogs/import_forms.h"
#include "resources/dialogs/points_list.h"
#include "resources/dialogs/route_steps.h"

namespace wexa {
namespace {

using route_steps::kTree;
using testing::ElementsAre;

class Navigation : public Journey {
 protected:
  void OpenSteps() { OpenFromMainMenu({L"Navigation", L"Setup the route", L"Route with steps"}); }

  // Leaves the steps screen open on A, C, B, of which B lies in the middle.
  void BuildRoute() {
    StartWithFix();
    AddPoint(L"A", L"", FixAt(200));
    AddPoint(L"B", L"", FixAt(400));
    AddPoint(L"C", L"", FixAt(600));
    OpenSteps();
    // The route visits 200, 600 and then 400, so it differs from the order in which the points
    // were created. Each pass opens the points list, picks one entry and returns to the steps.
    for (const auto* name : {L"A", L"C", L"B"}) {
      ui->Press(L"Add");
      ui->PickTreeEntry(points_list::kTree, {name});
      ui->Press(L"Ok");
    }
  }

  void PressOnStep(const wchar_t* step, const wchar_t* button) {
    ui->PickTreeEntry(kTree, {step});
    ui->Press(button);
  }

  std::vector<std::wstring> StepNames() {
    // Runs through the program and copies the names, so the result does not depend on points that
    // are changed or deleted later.
    return ui->Call([] {
      std::vector<std::wstring> names;
      for (const Point* point : MainMapView->Navigation.Route) names.push_back(point->Name);
      return names;
    });
  }

  std::wstring TargetName() {
    return ui->Call([] {
      const Point* target = MainMapView->Navigation.RouteTarget;
      // No target gives an empty name, which none of the points here has.
      return target ? target->Name : L"";
    });
  }
};

TEST_F(Navigation, ARouteIsReorderedOnTheWayAndFollowedToItsEnd) {
  BuildRoute();
  PressOnStep(L"A", L"Navigate to");
  ASSERT_TRUE(IsOnMap());
  // Ten short of A at 200, which counts as reached, so the target moves on to the next step, C.
  SendFix(FixAt(190));
  EXPECT_EQ(TargetName(), L"C");

  OpenSteps();
  PressOnStep(L"B", L"Up");
  EXPECT_THAT(ui->TreeLines(kTree), ElementsAre(L"A", L"B", L"C"));
  // Moving B from third to second place shifts C to third; the target must follow the point and
  // not its former place in the list.
  EXPECT_EQ(TargetName(), L"C");
  ui->Press(L"Back");
  ui->Press(L"Back");
  ui->Press(L"Previous point");
  EXPECT_EQ(TargetName(), L"B");

  SendFix(FixAt(390));
  EXPECT_EQ(TargetName(), L"C");
  SendFix(FixAt(590));
  WaitForBanner(L"End of\nnavigation");
  EXPECT_THAT(Sounds(), testing::Contains(L"Navigation.wav").Times(4));
}

// Deletes a point from the list that was opened to add a step, while the route still contains it.
// C stands between A and B, so both its neighbours must survive, and B must remain the target
// although its place changes.
TEST_F(Navigation, DeletingAPointOfTheRouteLeavesASoundRouteEvenAfterACrash) {
  InEarlierRun([&] {
    BuildRoute();
    PressOnStep(L"B", L"Navigate to");
    OpenSteps();
    ui->Press(L"Add");
    ui->PickTreeEntry(points_list::kTree, {L"C"});
    ui->Press(L"Supp.");
    ui->Press(L"Yes");
    ui->Press(L"Cancel");
    EXPECT_THAT(ui->TreeLines(kTree), ElementsAre(L"A", L"B"));
    EXPECT_EQ(TargetName(), L"B");
    ui->Press(L"Display");
    HoldPen();
    EXPECT_EQ(ui->DialogId(), route_steps::kPortrait.id);
    ui->Press(L"Back");
  });

  // A new run, so the steps seen below have to come from what the earlier run stored.
  Start();
  OpenSteps();
  EXPECT_THAT(ui->TreeLines(kTree), ElementsAre(L"A", L"B"));
}

TEST_F(Navigation, ASimpleRouteReplacesTheRouteAndIsSavedAtOnce) {
  BuildRoute();
  ui->Press(L"Display");
  OpenFromMainMenu({L"Navigation", L"Setup the route", L"Simple route", L"Yes"});
  ui->PickTreeEntry(points_list::kTree, {L"C"});
  EXPECT_EQ(BannerAfter([&] { ui->Press(L"Ok"); }), L"Navigate to:\nC");
  EXPECT_TRUE(IsOnMap());
  // Read while the program still runs, so the route must have been written when it was set up and
  // not at the end.
  const std::string saved = device.ReadProgramFile(L"WexaVelmora.wgn");
  EXPECT_THAT(saved, testing::HasSubstr("|C|"));
  EXPECT_THAT(saved, testing::Not(testing::HasSubstr("|A|")));

  OpenFromMainMenu({L"Navigation", L"End of navigation"});
  EXPECT_FALSE(ui->IsEnabled(L"Next point"));
  ui->Press(L"Back");
  EXPECT_TRUE(IsOnMap());
}

TEST_F(Navigation, ARouteIsSavedInvertedExportedDeletedImportedAndLoadedAgain) {
  const auto press = [&](std::initializer_list<Target> buttons) {
    for (const Target& button : buttons) ui->Press(button);
  };
  BuildRoute();
  PressOnStep(L"A", L"Navigate to");
  OpenFromMainMenu({L"Navigation", L"Dashboard"});
  EXPECT_EQ(ui->DialogId(), dashboard::kPortrait.id);
  ui->PressTitleOk();
  ASSERT_TRUE(IsOnMap());

  OpenFromMainMenu({L"Navigation", L"Setup the route", L"Save"});
  // Saved before the inversion, so this file keeps A, C, B, while the export further down holds B,
  // C, A. The two orders tell later which file was read.
  ui->ChooseFile(L"\\trip");
  press({L"Invert", L"Yes"});
  EXPECT_THAT(StepNames(), ElementsAre(L"B", L"C", L"A"));
  // Inverting reverses the steps but keeps the target: A was the first step and is now the last.
  EXPECT_EQ(TargetName(), L"A");

  ui->Press(L"Export");
  ui->Choose(export_forms::kFormatList, L"Format GPX");
  ui->Press(L"OK");
  ui->ChooseFile(L"\\back");
  ASSERT_TRUE(IsOnMap());

  OpenFromMainMenu({L"Navigation", L"Setup the route", L"Delete", L"No"});
  EXPECT_EQ(TargetName(), L"A");
  press({L"Delete", L"Yes"});
  EXPECT_EQ(TargetName(), L"");
  for (const auto* button : {L"Save", L"Export", L"Delete", L"Invert"}) {
    EXPECT_FALSE(ui->IsEnabled(button)) << button;
  }

  // With this flag the points that the import creates are to go again when another route replaces
  // theirs, as the last check of the test expects.
  ui->Call([] { MainMapView->ModeFlags.Set(ModeDeleteImportedPoints); });
  ui->Press(L"Import");
  ui->Choose(import_forms::kFormatList, L"Format GPX");
  ui->Press(L"OK");
  ui->PickTreeEntry(file_select::kTree, {L"\\", L"back.gpx"});
  ui->Press(L"OK");
  EXPECT_EQ(ui->BoxText(), L"3 points chargés!");
  ui->Press(L"OK");
  EXPECT_THAT(StepNames(), ElementsAre(L"01) B", L"02) C", L"03) A"));
  press({L"Back", L"Back", L"Back"});
  // Shows that the imported point did reach the points file; without this, its absence at the end
  // would prove nothing.
  EXPECT_THAT(device.ReadProgramFile(L"WexaVelmora.wgp"), testing::HasSubstr("01) B"));

  OpenFromMainMenu({L"Navigation", L"Setup the route", L"Load"});
  ui->ChooseFile(L"\\trip.wgn");
  EXPECT_THAT(StepNames(), ElementsAre(L"A", L"C", L"B"));
  press({L"Back", L"Navigate to first point"});
  EXPECT_EQ(TargetName(), L"A");
  EXPECT_THAT(device.ReadProgramFile(L"WexaVelmora.wgp"),
              testing::Not(testing::HasSubstr("01) B")));
}

}  // namespace
}  // namespace wexa
