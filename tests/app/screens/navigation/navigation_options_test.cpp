/*
 * Checks that the navigation options bring typed text within bounds, and that a value whose text
 * is left alone is not replaced by its rounded form.
 */
#include "app/screens/navigation/navigation_options.h"

#include "app/screens/screen_fixture.h"
#include "resources/dialogs/navigation_options.h"

namespace wexa {
namespace {

using namespace navigation_options;
using NavigationOptions = ScreenTest;

TEST_F(NavigationOptions, BoundThePeriodAndKeepADisabledDistance) {
  // The order matters: "soon" cannot be read and keeps the 120 seconds stored by "2m" just before.
  const std::pair<const wchar_t*, int> periods[] = {
      {L"2m", 120}, {L"soon", 120}, {L"0s", 1}, {L"999h", LiveFix::kMaxHistorySize}};
  for (const auto& [text, seconds] : periods) {
    Open(RunNavigationOptions);
    Ui().Type(kPeriod, text);
    Ui().Press(L"OK");
    EXPECT_EQ(View().Live.ApproachHistorySize(), seconds) << text;
  }

  Open(RunNavigationOptions);
  // Typed in metres and stored in kilometres, even though the field is disabled when OK is
  // pressed.
  Ui().Type(kRadius, L"80");
  Ui().Tick(kAdvance, false);
  EXPECT_FALSE(Ui().IsEnabled(kRadius));
  Ui().Press(L"OK");
  EXPECT_FLOAT_EQ(View().Navigation.ArrivalRadius, 0.08f);
  EXPECT_FALSE(View().ModeFlags.Has(ModeGoToNextPoint));
}

TEST_F(NavigationOptions, WhatIsLeftAsShownStaysAsItWas) {
  Ui().Call([&] {
    View().Live.SetApproachHistorySize(90);
    View().Navigation.ArrivalRadius = 0.0805f;
  });
  // The texts are rounded: read back, they would give 60 seconds and 0.081 km.
  Open(RunNavigationOptions);
  EXPECT_EQ(Ui().Text(kPeriod), L"1mn");
  EXPECT_EQ(Ui().Text(kRadius), L"81");
  Ui().Press(L"OK");
  EXPECT_EQ(View().Live.ApproachHistorySize(), 90);
  EXPECT_EQ(View().Navigation.ArrivalRadius, 0.0805f);
}

}  // namespace
}  // namespace wexa
