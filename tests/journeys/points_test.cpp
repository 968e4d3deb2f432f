/*
 * Points are created, edited, updated as a group and shown on the map, by pen in some tests and by
 * keys alone in another. The tests drive the dialogs and then check copies of the stored points,
 * so that what a dialog shows is not mistaken for what was kept. One of them also follows a voice
 * memo from recording to playback, with files in place of the microphone and the loudspeaker.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "resources/dialogs/alert_editor.h"
#include "resources/dialogs/point_alert.h"
#include "resources/dialogs/point_comment.h"
#include "resources/dialogs/point_editor.h"
#include "resources/dialogs/points_list.h"

namespace wexa {
namespace {

using namespace point_editor;
using testing::ElementsAre;
using testing::HasSubstr;

class Points : public Journey {
 protected:
  // A copy; without a position when there is no such point.
  Point Listed(std::wstring_view name) {
    return ui->Call([&] {
      const auto& list = MainMapView->Points.PointsList;
      const Point* point = list.At(list.IndexOfName(name));
      return point ? *point : Point();
    });
  }

  void FocusByKeys(int id) {
    // Stops after 30 presses, so a control that Tab cannot reach fails the check below instead of
    // looping forever.
    for (int presses = 0; presses < 30 && ui->FocusedId() != id; ++presses) ui->PressKey(Key::kTab);
    ASSERT_EQ(ui->FocusedId(), id) << ui->Describe();
  }

  void PressByKeys(int id) {
    FocusByKeys(id);
    ui->PressKey(Key::kEnter);
  }
};

TEST_F(Points, ANewPointKeepsAllItWasGivenOverARestart) {
  // Two long runs of different bytes make a pattern that can be recognised in the loudspeaker
  // file.
  const std::string speech = std::string(1000, '\x12') + std::string(1000, '\x34');
  device.Write(L"\\microphone", speech);
  // SDL's disk driver reads and writes sound as plain files. The variables are set before the
  // first run and stay in force for the second, which plays the memo.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", device.HostPath(L"\\microphone").c_str(), 1);
  setenv("SDL_DISKAUDIOFILE", device.HostPath(L"\\loudspeaker").c_str(), 1);

  InEarlierRun([&] {
    StartWithFix();
    OpenFromMainMenu({L"Advanced Setup", L"Alerts", L"New", L"Proximity alert"});
    ui->Type(alert_editor::kName, L"Near");
    ui->Choose(alert_editor::kSoundList, L"Voice memo of the point");
    ui->Press(L"OK");
    ui->Press(L"Back");

    OpenFromMainMenu({L"List points", L"New"});
    ui->Type(kGroup, L"Springs");
    ui->Type(kName, L"Well");
    // A latitude ends at 90, so 95 must be refused, and the editor must stay open for the
    // correction.
    ui->Type(kLatitudeField, L"95");
    ui->Press(L"OK");
    EXPECT_THAT(ui->BoxText(), HasSubstr(L"not valid"));
    ui->Press(L"OK");
    // 45 + 30/60 + 36/3600 = 45.51, the value expected after the restart. The longitude is not
    // typed and has to come from the current fix.
    ui->Type(kLatitudeField, L"45°30'36.00N");

    PressByKeys(kIconBox);
    const int cell = MainMapView->Metrics.IconCell;
    ui->Tap({2 * cell, 40 + cell / 2});  // the second icon
    ui->Press(kComment);
    ui->Type(point_comment::kText, L"Dry in August");
    ui->Press(L"OK");
    ui->Press(kAlertButton);
    ui->Choose(point_alert::kAlertList, L"Near");
    ui->Press(L"OK");
    ui->PressSoftKey(L"Recorder");
    // Waits until a second has been recorded, so that the memo holds sound before OK ends it.
    ui->WaitUntil([&] { return ui->Describe().find("Recording 0:01") != std::string::npos; });
    ui->Press(L"OK");
    ui->Press(L"OK");
    EXPECT_EQ(ui->TreeSelection(points_list::kTree), L"Well");
    ui->Press(L"Back");
    EXPECT_TRUE(IsOnMap());
  });

  StartWithFix();
  const Point well = Listed(L"Well");
  EXPECT_EQ(well.GroupName, L"Springs");
  EXPECT_NEAR(well.Latitude, 45.51, 1e-6);
  EXPECT_NEAR(well.Longitude, 6.2, 1e-6);
  EXPECT_EQ(well.IconName, L"Anchor");
  EXPECT_EQ(well.Comment, L"Dry in August");
  EXPECT_EQ(well.AlertName, L"Near");

  // Sets off the proximity alert, whose sound is the memo of the point itself; the recorded bytes
  // must then come out unchanged.
  SendFix(FixAt(1000));
  WaitForSound(L"00001.wav");
  ui->WaitUntil([&] { return device.Read(L"\\loudspeaker").find(speech) != std::string::npos; });
}

TEST_F(Points, ADoubleTapEditsThePointAndCancelChangesNothing) {
  StartWithFix();
  AddPoint(L"Hut", L"Alps", FixAt());
  // Cancel comes first: the check at the top of the second round proves that it kept the group,
  // and then OK makes the same edit for good.
  for (const auto* button : {L"Cancel", L"OK"}) {
    ASSERT_EQ(Listed(L"Hut").GroupName, L"Alps");
    SendFix(FixAt(), 5);
    // Looked up again in each round, since the point's place on the screen may have changed since
    // the last one.
    const Point hut = Listed(L"Hut");
    DoubleTap({hut.ScreenX, hut.ScreenY});
    ASSERT_EQ(ui->Title(), L"GPS Point");
    ui->Type(kName, L"Refuge");
    ui->Type(kGroup, L"Jura");
    ui->Press(button);
  }
  EXPECT_TRUE(IsOnMap());
  EXPECT_EQ(Listed(L"Refuge").GroupName, L"Jura");
  EXPECT_THAT(device.ReadProgramFile(L"WexaVelmora.wgp"), HasSubstr("Refuge"));
}

TEST_F(Points, AGroupUpdateChangesOnlyWhatIsTickedInItsMembers) {
  StartWithFix();
  AddPoint(L"A", L"Huts", FixAt(100));
  AddPoint(L"B", L"Huts", FixAt(200));
  AddPoint(L"C", L"Lakes", FixAt(300));
  OpenFromMainMenu({L"List points"});
  ui->PickTreeEntry(points_list::kTree, {L"Huts"});
  ui->Press(L"Upd.");
  ui->Choose(kDisplayList, L"Secondary");
  ui->Type(kGroup, L"Refuges");
  ui->Choose(kLabelList, L"Name");
  // Taking the tick away must leave the label setting of the members alone, although a choice was
  // just made in its list. The display mode and the group do change.
  ui->Tick(L"Disp name", false);
  ui->Press(L"OK");

  EXPECT_THAT(ui->TreeLines(points_list::kTree), ElementsAre(L"Lakes", L"Refuges"));
  for (const auto* name : {L"A", L"B"}) {
    EXPECT_EQ(Listed(name).GetDisplayMode(), PointDisplayMode::kSecondary);
    EXPECT_FALSE(Listed(name).Flags.Has(PointHideGroup));
  }
  // C belongs to another group and must keep its mode.
  EXPECT_EQ(Listed(L"C").GetDisplayMode(), PointDisplayMode::kActive);
}

TEST_F(Points, ASmartphoneAddsAndShowsAPointByKeysAlone) {
  // Has to be set before the start, which is when the program meets its device.
  device.model = kSmallSmartphone;
  StartWithFix();
  OpenMainMenu();
  ui->PressKey(Key::kEnter);
  PressByKeys(points_list::kNew);
  FocusByKeys(kGroup);
  ui->TypeKeys(L"Cars");
  FocusByKeys(kName);
  // Clears the name the editor proposes, so that the point is called just Car.
  for (int left = 13; left > 0; --left) ui->PressKey(Key::kBackspace);
  ui->TypeKeys(L"Car");
  FocusByKeys(kDisplayList);
  ui->PressKey(Key::kSoftRight);
  PressByKeys(kIconBox);
  ui->PressKey(Key::kSoftRight);
  PressByKeys(kOk);
  // The first OK takes the chosen icon, the second closes the editor and keeps the point.
  PressByKeys(kOk);

  const Point car = Listed(L"Car");
  EXPECT_EQ(car.GroupName, L"Cars");
  EXPECT_EQ(car.GetDisplayMode(), PointDisplayMode::kDisplayed);
  EXPECT_EQ(car.IconName, L"Anchor");
  EXPECT_EQ(BannerAfter([&] { PressByKeys(points_list::kShow); }),
            L"Click on screen to go back\n to the screen of points");
  EXPECT_TRUE(IsOnMap());
  // The map must stay where the point is shown instead of following the receiver.
  EXPECT_TRUE(MainMapView->ViewState.Has(ViewPanning));
}

}  // namespace
}  // namespace wexa
