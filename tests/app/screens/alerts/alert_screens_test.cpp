/*
 * Drives the alerts list and its editor through their controls, then checks the alerts kept by the
 * view and the points attached to them. The dialog is opened in the constructor, so each test
 * starts at the list.
 */
#include <gmock/gmock.h>

#include "app/screens/alerts/alerts_list.h"
#include "app/screens/screen_fixture.h"
#include "core/globals/state_flags.h"
#include "resources/dialogs/alert_editor.h"
#include "resources/dialogs/alerts_list.h"

namespace wexa {
namespace {

using namespace alert_editor;

class AlertScreens : public ScreenTest {
 protected:
  AlertScreens() { Open(RunAlertsListDialog); }

  void BeginAlert(const wchar_t* kind, std::wstring_view name) {
    Ui().Press(L"New");
    Ui().Press(kind);
    Ui().Type(kName, name);
  }
};

TEST_F(AlertScreens, NamesAreComparedAsTheyAreKept) {
  // Names are kept to 31 characters, so this text followed by "1" or "2" gives the same name, and
  // the second alert is refused.
  const std::wstring longest(31, L'a');
  BeginAlert(L"Speed alert", longest + L"1");
  Ui().Type(kValue, L"fast");
  Ui().Choose(kDirectionList, L"Below");
  Ui().Press(L"OK");

  BeginAlert(L"Altitude alert", longest + L"2");
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().BoxText(), L"This alert already exist");
  Ui().Press(L"OK");
  Ui().Type(kName, L"");
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().BoxText(), L"No name specified!");

  const Alert* alert = View().Alerts.Find(longest);
  ASSERT_NE(alert, nullptr);
  // "fast" is not a number, so the threshold is 50.
  EXPECT_EQ(alert->Threshold, 50);
  EXPECT_EQ(alert->AlertFlags.Value(),
            static_cast<std::uint32_t>(AlertKind::kSpeed) | AlertFalling);
}

TEST_F(AlertScreens, PointsFollowTheRenamingAndDeletionOfTheirAlert) {
  BeginAlert(L"Proximity alert", L"Old");
  Ui().Choose(kSoundList, L"Voice memo of the point");
  // Without a sound file of its own to play, this choice disables the button.
  EXPECT_FALSE(Ui().IsEnabled(kPlay));
  Ui().Press(L"OK");
  const Point* point = Ui().Call([&] {
    Point draft(L"Hut", L"", 45, 6);
    draft.SetAlertName(L"Old");
    return View().MergePoint(draft, MergeMode::kAlwaysAdd);
  });

  Ui().Press(L"Update");
  Ui().Type(kName, L"New");
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().TreeSelection(alerts_list::kTree), L"New");
  // The point refers to its alert by name, so renaming must update it, and that marks the points
  // for saving.
  EXPECT_EQ(point->AlertName, L"New");
  EXPECT_TRUE(StateFlags.Has(PointsModified));

  Ui().Press(L"Supp.");
  Ui().Press(L"Yes");
  EXPECT_EQ(point->AttachedAlert, nullptr);
  EXPECT_FALSE(Ui().IsEnabled(L"Update"));
}

}  // namespace
}  // namespace wexa
