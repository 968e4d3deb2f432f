/*
 * Both journeys work the main menu by its buttons: one quits and looks for the files left behind,
 * the other closes a box by a tap and then meets a shorter menu.
 */
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

using MainMenu = Journey;

TEST_F(MainMenu, QuitAsksFirstAndThenWritesEveryFile) {
  Start();
  EXPECT_EQ(Banner(), L"Button OK\nto display main menu");
  OpenFromMainMenu({L"Quit"});
  EXPECT_EQ(ui->BoxText(), L"Do you want to quit WexaVelmora");
  ui->Press(L"No");
  EXPECT_EQ(ui->Title(), L"Main menu");
  ui->Press(L"Quit");
  ui->Press(L"Yes");
  // The files are looked for after the exit, as they may not all be written before it.
  ui->WaitForExit();
  for (const auto* end :
       {L".ini", L".wgm", L".net", L".wgn", L".wgp", L".bak", L"0.trc", L"4.trc"}) {
    const std::wstring name = std::wstring(L"WexaVelmora") + end;
    EXPECT_TRUE(device.Exists(device.ProgramPath(name))) << name;
  }
}

TEST_F(MainMenu, AboutClosesAtATapAndTheDriftAlarmLeavesOnlyTheQuickMenu) {
  StartWithFix();
  OpenMainMenu();
  ui->Press(L"About");
  EXPECT_EQ(ui->Text(1200), L"V2.80r");
  ui->Tap({5, 5});
  EXPECT_EQ(ui->Title(), L"Main menu");
  ui->Press(L"Back");

  // The flag is set on the view directly, so no fix has to drift. Enter then opens "Menu" in place
  // of "Main menu".
  MainMapView->ViewState.Set(ViewDriftAlarm);
  ui->PressKey(Key::kEnter);
  EXPECT_EQ(ui->Title(), L"Menu");
  ui->Press(L"Turn display off");
  WaitForBanner(L".Power Off.");
}

}  // namespace
}  // namespace wexa
