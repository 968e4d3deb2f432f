/*
 * Works the program from the keypad and checks where the focus goes and what each task leaves
 * behind. Some tests send single keys and compare the focus or selection after them; others name
 * the controls and let Hand find the way with the arrows and Enter. OpenByKeys chains such presses
 * from the map, so the map must be in front when it is called. The device model is set before the
 * start, since layout and keys depend on it, such as the soft key in StepListTo.
 */
#include <gmock/gmock.h>

#include "journeys/fixture/hand.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "resources/dialogs/display_settings.h"
#include "resources/dialogs/drift_alarm.h"
#include "resources/dialogs/export_forms.h"
#include "resources/dialogs/main_menu.h"
#include "resources/dialogs/point_editor.h"
#include "resources/dialogs/points_list.h"

namespace wexa {
namespace {

// A person with a keypad and no pen: what each key does where the focus is.
class KeysAlone : public Journey {
 protected:
  void StartAmongPoints() {
    StartWithFix();
    AddPoint(L"Hut", L"", FixAt(200));
    AddPoint(L"Inn", L"", FixAt(400));
  }

  // "Next" on a Smartphone, Down elsewhere, as often as it takes.
  void StepListTo(std::wstring_view name) {
    // Five presses at most, so that a list that does not reach the name ends in the assertion
    // instead of an endless loop. The assertion leaves only this helper; the calling test goes on.
    for (int presses = 0; presses < 5 && ui->TreeSelection(points_list::kTree) != name; ++presses) {
      ui->PressKey(device.model.smartphone ? Key::kSoftRight : Key::kDown);
    }
    ASSERT_EQ(ui->TreeSelection(points_list::kTree), name) << ui->Describe();
  }

  // With Enter on the map, and then the arrows and Enter for each button, as the hand does.
  void OpenByKeys(std::initializer_list<Target> buttons) {
    ui->PressKey(Key::kEnter);
    for (const Target& button : buttons) Keys().Press(button);
  }

  Hand& Keys() {
    // Made at the first call, from the ui of that moment, and kept for the rest of the test. The
    // first call must therefore come once the program has been started.
    if (!hand_) hand_.emplace(*ui, /*keys_alone=*/true);
    return *hand_;
  }

  std::wstring TargetName() {
    // The name is taken inside the call, so that no pointer to a point is used outside it. Without
    // a target the name is empty.
    return ui->Call([] {
      const Point* target = MainMapView->Navigation.RouteTarget;
      return target ? target->Name : L"";
    });
  }

 private:
  std::optional<Hand> hand_;
};

TEST_F(KeysAlone, EnterOnAListedPointShowsItAndTheListOpensOnItAgain) {
  for (const DeviceModel model : {kSmallSmartphone, kPocketPc}) {
    SCOPED_TRACE(testing::PrintToString(model));
    device.model = model;
    InEarlierRun([&] {
      StartAmongPoints();
      OpenFromMainMenu({L"List points"});
      StepListTo(L"Inn");
      ui->PressKey(Key::kEnter);
      EXPECT_TRUE(IsOnMap()) << ui->Describe();
      EXPECT_TRUE(ui->Call([] { return MainMapView->ViewState.Has(ViewPanning); }));
      OpenFromMainMenu({L"List points"});
      EXPECT_EQ(ui->TreeSelection(points_list::kTree), L"Inn");
      Quit();
    });
  }
}

TEST_F(KeysAlone, TheArrowsWalkThePointsAsShownAndTakeTheChosenOneToTheButtons) {
  using enum Key;
  using points_list::kTree;
  // A key, the point or group selected after it, and whether the tree still has the focus. The
  // selection outlives the focus, which lets a button act on it.
  struct Move {
    Key key;
    const wchar_t* chosen;
    bool in_tree = true;
  };
  for (const DeviceModel model : {kSmallSmartphone, kSmartphone, kLandscapePocketPc}) {
    SCOPED_TRACE(testing::PrintToString(model));
    const bool first_run = model.screen == kSmallSmartphone.screen;
    device.model = model;
    InEarlierRun([&] {
      // The points stay from the run before.
      if (first_run) {
        StartAmongPoints();
        AddPoint(L"Barn", L"Farm", FixAt(300));
        AddPoint(L"Byre", L"Farm", FixAt(350));
      } else {
        StartWithFix();
      }
      OpenFromMainMenu({L"List points"});
      ASSERT_EQ(ui->FocusedId(), kTree);
      // Each entry starts from where the one before ended, so their order counts. Only the first
      // has to name Move; the others take their type from it.
      for (const auto& [key, chosen, in_tree] : {
               Move{kDown, L"Farm"},
               {kRight, L"Farm"},  // opens the group
               {kDown, L"Barn"},
               {kDown, L"Byre"},
               {kDown, L"Hut"},
               {kDown, L"Inn"},
               {kDown, L"Inn", false},  // past the last, to the buttons
               {kUp, L"Inn"},
               {kUp, L"Hut"},
               {kUp, L"Byre"},
               {kLeft, L"Farm"},
               {kLeft, L"Farm"},  // closes the group
               {kDown, L"Hut"},
               {kRight, L"Hut", false},  // nothing to open: on, with the point
           }) {
        ui->PressKey(key);
        EXPECT_EQ(ui->TreeSelection(kTree), chosen) << static_cast<int>(key);
        EXPECT_EQ(ui->FocusedId() == kTree, in_tree) << static_cast<int>(key) << ui->Describe();
        EXPECT_EQ(ui->UnseenFocus(), "");
        if (key == kRight && !in_tree) Inspect("points_list_focus_on_a_button");
        if (key == kUp && std::wstring_view(chosen) == L"Byre")
          Inspect("points_list_focus_in_tree");
      }
      // Barn and Byre are missing because the second Left closed their group.
      EXPECT_THAT(ui->TreeLines(kTree), testing::ElementsAre(L"Farm", L"Hut", L"Inn"));
      for (int presses = 0; presses < 6 && ui->Text(ui->FocusedId()) != L"Upd."; ++presses) {
        ui->PressKey(model.screen.width > model.screen.height ? kDown : kRight);
      }
      ui->PressKey(kEnter);
      // The point that Right carried out of the tree is the one that the button edits.
      EXPECT_EQ(ui->Text(point_editor::kName), L"Hut") << ui->Describe();
      Quit();
    });
  }
}

TEST_F(KeysAlone, EnterOnAChosenPointMakesItTheSimpleRoute) {
  device.model = kSmallSmartphone;
  StartAmongPoints();
  OpenByKeys({L"Navigation", L"Setup the route", L"Simple route"});
  ASSERT_EQ(ui->DialogId(), points_list::kPortrait.id) << ui->Describe();
  StepListTo(L"Inn");
  // Enter on a point shows it on the map when the list comes from the main menu; here, opened for
  // a simple route, it makes the point the target.
  ui->PressKey(Key::kEnter);
  EXPECT_EQ(TargetName(), L"Inn");
  EXPECT_TRUE(IsOnMap()) << ui->Describe();
}

// The everyday tasks on the smallest screen. The hand reaches each control with the arrows and
// fails at any turn that the keys take of themselves.

TEST_F(KeysAlone, RecordingIsStoppedAndStartedAgain) {
  device.model = kSmallSmartphone;
  StartWithFix();
  // The button tells the state, and a press turns it over.
  for (const auto& [caption, recording] :
       {std::pair{L"Track: Activated", false}, {L"Track: Deactivated", true}}) {
    OpenByKeys({L"Quick Setup", caption});
    EXPECT_TRUE(IsOnMap()) << ui->Describe();
    EXPECT_EQ(ui->Call([] { return MainMapView->ModeFlags.Has(ModeRecording); }), recording);
  }
  // Counted after recording is back on, so that points the switching may have added are left out.
  const int points = TrackPointCount();
  WalkNorth(2);
  EXPECT_EQ(TrackPointCount(), points + 2);
}

TEST_F(KeysAlone, APointIsAddedAndNamed) {
  device.model = kSmallSmartphone;
  StartWithFix(FixAt(100));
  OpenByKeys({L"List points", L"New"});
  ASSERT_EQ(ui->Title(), L"GPS Point");
  Keys().Type(point_editor::kName, L"Spring");
  Keys().Press(kOk);
  ASSERT_EQ(ui->DialogId(), points_list::kPortrait.id) << ui->Describe();
  EXPECT_EQ(ui->TreeSelection(points_list::kTree), L"Spring");
  // The return type is spelled out because the two returns differ. A missing name gives an index
  // below 0, which becomes nullopt here and is not used as a subscript.
  const std::optional<double> latitude = ui->Call([]() -> std::optional<double> {
    const auto& points = MainMapView->Points.PointsList;
    const int index = points.IndexOfName(L"Spring");
    if (index < 0) return std::nullopt;
    return points[index]->Latitude;
  });
  ASSERT_TRUE(latitude.has_value());
  EXPECT_NEAR(*latitude, FixAt(100).latitude, 1e-6);
}

TEST_F(KeysAlone, MarineUnitsAreChosen) {
  device.model = kSmallSmartphone;
  Start();
  OpenByKeys({L"Advanced Setup", L"Display"});
  Keys().Choose(display_settings::kUnitsList, L"Marine");
  Keys().Press(kOk);
  EXPECT_TRUE(IsOnMap()) << ui->Describe();
  EXPECT_EQ(ui->Call([] { return MainMapView->GetUnits(); }), Units::kNautical);
}

TEST_F(KeysAlone, TheDriftAlarmIsArmedAndDisarmed) {
  device.model = kSmallSmartphone;
  StartWithFix();
  const auto armed = [&] {
    return ui->Call([] { return MainMapView->ViewState.Has(ViewDriftAlarm); });
  };
  OpenByKeys({L"Tools", L"Drift alarm"});
  Keys().Type(drift_alarm::kRadius, L"50");
  Keys().Press(kOk);
  EXPECT_THAT(ui->BoxText(), testing::HasSubstr(L"only if the StaticNav has been disabled"));
  ui->PressKey(Key::kEnter);
  ASSERT_TRUE(IsOnMap()) << ui->Describe();
  EXPECT_TRUE(armed());

  // While it is armed, only the menu that disarms it opens.
  OpenByKeys({L"Disable drift alarm"});
  Keys().Press(L"Yes");
  EXPECT_FALSE(armed());
  EXPECT_TRUE(IsOnMap()) << ui->Describe();
}

TEST_F(KeysAlone, TheArrowsMoveThroughAGridOfButtonsByRowAndColumn) {
  struct Move {
    Key key;
    const wchar_t* lands_on;
  };
  // An ASSERT in a lambda leaves only the lambda, so a failed move ends this chain of moves but
  // not the test.
  const auto follow = [&](std::initializer_list<Move> moves) {
    for (const auto& [key, lands_on] : moves) {
      ui->PressKey(key);
      ASSERT_EQ(ui->Text(ui->FocusedId()), lands_on) << ui->Describe();
    }
  };
  device.model = kPocketPc;
  Start();
  OpenMainMenu();
  ASSERT_EQ(ui->Text(ui->FocusedId()), L"List points");
  // The walk pins down the grid: List points and Navigation side by side, Track and Tools below
  // them, and About under Track.
  follow({{Key::kDown, L"Track"},
          {Key::kRight, L"Tools"},
          {Key::kUp, L"Navigation"},
          {Key::kLeft, L"List points"},
          {Key::kDown, L"Track"},
          {Key::kDown, L"About"}});
  ui->PressKey(Key::kUp);
  ui->PressKey(Key::kRight);
  ui->PressKey(Key::kEnter);
  ASSERT_EQ(ui->Title(), L"Tools");
  follow({{Key::kDown, L"Statistics"}, {Key::kDown, L"Graphics"}, {Key::kRight, L"Drift alarm"}});
}

TEST_F(KeysAlone, ADropDownOpensOnlyWhenAskedAndTakesUpAndDownWhileOpen) {
  using export_forms::kFormatList;
  device.model = kSmallSmartphone;
  StartWithFix();
  WalkNorth(3);
  OpenByKeys({L"Track", L"Export"});
  ASSERT_EQ(ui->Title(), L"Export the track");
  // Up and Down pass over the list as over any field.
  for (int presses = 0; presses < 12 && ui->FocusedId() != kFormatList; ++presses) {
    ui->PressKey(Key::kUp);
    ASSERT_FALSE(ui->IsListOpen()) << ui->Describe();
  }
  ASSERT_EQ(ui->FocusedId(), kFormatList);
  const std::vector<std::wstring> formats = ui->Items(kFormatList);
  const auto place = [&](std::wstring_view format) {
    return std::ranges::find(formats, format) - formats.begin();
  };
  // For a format that the list does not hold, place gives the size of the list, so these checks
  // must pass before any steps are counted.
  ASSERT_LT(place(L"Format GPX"), std::ssize(formats));
  ASSERT_LT(place(L"Google Earth"), std::ssize(formats));

  // Right and Left change the value where it stands.
  const std::wstring before = ui->Text(kFormatList);
  // Right has nowhere to go from the last entry, so Left is taken there: with 5 formats and place
  // 4, 4 + 1 < 5 is false.
  ui->PressKey(place(before) + 1 < std::ssize(formats) ? Key::kRight : Key::kLeft);
  EXPECT_NE(ui->Text(kFormatList), before);
  EXPECT_FALSE(ui->IsListOpen());
  EXPECT_EQ(ui->FocusedId(), kFormatList);

  ui->PressKey(Key::kEnter);
  ASSERT_TRUE(ui->IsListOpen()) << ui->Describe();
  // Signed, and counted from the value that Right or Left has just set. From place 3 to place 1 it
  // is -2: two presses of Up, with left going -2, -1, 0.
  const auto steps = place(L"Format GPX") - place(ui->Text(kFormatList));
  for (auto left = steps; left != 0; left += left > 0 ? -1 : 1) {
    ui->PressKey(left > 0 ? Key::kDown : Key::kUp);
    ASSERT_TRUE(ui->IsListOpen());
    ASSERT_EQ(ui->FocusedId(), kFormatList);
  }
  // Enter on the open list takes the value and closes the list, but does not set off the form's
  // OK.
  ui->PressKey(Key::kEnter);
  EXPECT_FALSE(ui->IsListOpen());
  EXPECT_EQ(ui->Title(), L"Export the track");
  EXPECT_EQ(ui->Text(kFormatList), L"Format GPX");
  EXPECT_EQ(ui->FocusedId(), kFormatList);

  for (int presses = 0; presses < 20 && ui->FocusedId() != kOk; ++presses) {
    ui->PressKey(Key::kDown);
    ASSERT_FALSE(ui->IsListOpen()) << ui->Describe();
  }
  ui->PressKey(Key::kEnter);
  EXPECT_THAT(ui->Describe(), testing::HasSubstr(".gpx"));
  // The focus is on the proposed file name, which is read before Enter accepts it so that the test
  // can find the file afterwards.
  const std::wstring name = ui->Text(ui->FocusedId());
  ui->PressKey(Key::kEnter);
  EXPECT_TRUE(IsOnMap()) << ui->Describe();
  EXPECT_THAT(device.Read(L"\\" + name + L".gpx"), testing::HasSubstr("<trkpt"));
}

}  // namespace
}  // namespace wexa
