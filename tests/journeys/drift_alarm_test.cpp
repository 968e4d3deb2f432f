#include <gmock/gmock.h>

#include <cstdlib>

#include "app/services.h"
#include "core/globals/options.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "resources/dialogs/drift_alarm.h"
#include "resources/dialogs/quick_menu.h"

namespace wexa {
namespace {

using namespace drift_alarm;

class AnchorWatch : public Journey {
 protected:
  static bool IsArmed() { return MainMapView->ViewState.Has(ViewDriftAlarm); }

  void Disarm() {
    ui->Press(L"Disable drift alarm");
    ui->Press(L"Yes");
  }
};

TEST_F(AnchorWatch, SoundsOnceTheBoatHasDriftedAndBarsEveryOtherScreen) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", device.HostPath(L"\\loudspeaker").c_str(), 1);
  StartWithFix();
  OpenFromMainMenu({L"Tools", L"Drift alarm"});
  ui->Type(kRadius, L"50");
  ui->Type(kPeriod, L"0");
  ui->Press(L"OK");
  EXPECT_THAT(ui->BoxText(), testing::HasSubstr(L"only if the StaticNav has been disabled"));
  ui->Press(L"OK");
  ASSERT_TRUE(IsOnMap());
  EXPECT_EQ(ui->Call([] { return MainMapView->Alerts.Drift.PeriodSeconds; }), 1);

  for (int fixes = 0; fixes < 2; ++fixes) SendFix(FixAt(45), 2);
  EXPECT_THAT(Sounds(), testing::IsEmpty());
  for (int fixes = 0; fixes < 2; ++fixes) SendFix(FixAt(55), 2);
  WaitForSound(L"Alarme.wav");
  const std::string samples = device.ReadProgramFile(L"Alarme.wav").substr(1000, 1000);
  ui->WaitUntil([&] { return device.Read(L"\\loudspeaker").find(samples) != std::string::npos; });

  ui->PressKey(Key::kEnter);
  ASSERT_EQ(ui->DialogId(), quick_menu::kPortrait.id);
  Disarm();
  EXPECT_FALSE(IsArmed());
  OpenMainMenu();
}

TEST_F(AnchorWatch, AFailedArmingStoresNothingAndARetryKeepsTheFirstStaticNav) {
  StartWithFix();
  OptionFlags.Set(StaticNavFunctions);
  ReceiverPort.GpsPortFlags.Set(VerifyStaticNav);
  Receiver().ChangeChip([](SirfChip& chip) {
    chip.static_nav = 1;
    chip.static_nav_stuck = true;
  });
  OpenFromMainMenu({L"Tools", L"Drift alarm"});
  ui->Type(kRadius, L"50");
  ui->Tick(kStaticNavOff);
  ui->Press(L"OK");
  EXPECT_EQ(ui->WaitForBox(), L"Unable to update the StaticNav!");
  ui->Press(L"OK");
  EXPECT_FALSE(IsArmed());
  EXPECT_EQ(ui->Call([] { return MainMapView->Alerts.Drift.Threshold; }), 0.2f);

  // The command took effect after all.
  Receiver().ChangeChip([](SirfChip& chip) {
    chip.static_nav = 0;
    chip.static_nav_stuck = false;
  });
  ui->Press(L"OK");
  ASSERT_TRUE(IsArmed());
  HoldPen();
  Disarm();
  EXPECT_EQ(Receiver().Chip().static_nav, 1);
}

}  // namespace
}  // namespace wexa
