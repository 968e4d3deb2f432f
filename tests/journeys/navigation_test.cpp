#include <gmock/gmock.h>

#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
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

  std::wstring TargetName() {
    return ui->Call([] {
      const Point* target = MainMapView->Navigation.RouteTarget;
      return target ? target->Name : L"";
    });
  }
};

TEST_F(Navigation, ARouteIsReorderedOnTheWayAndFollowedToItsEnd) {
  BuildRoute();
  PressOnStep(L"A", L"Navigate to");
  ASSERT_TRUE(IsOnMap());
  SendFix(FixAt(190));
  EXPECT_EQ(TargetName(), L"C");

  OpenSteps();
  PressOnStep(L"B", L"Up");
  EXPECT_THAT(ui->TreeLines(kTree), ElementsAre(L"A", L"B", L"C"));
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
  const std::string saved = device.ReadProgramFile(L"WexaVelmora.wgn");
  EXPECT_THAT(saved, testing::HasSubstr("|C|"));
  EXPECT_THAT(saved, testing::Not(testing::HasSubstr("|A|")));

  OpenFromMainMenu({L"Navigation", L"End of navigation"});
  EXPECT_FALSE(ui->IsEnabled(L"Next point"));
  ui->Press(L"Back");
  EXPECT_TRUE(IsOnMap());
}

}  // namespace
}  // namespace wexa
