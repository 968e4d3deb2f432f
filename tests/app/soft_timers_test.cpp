/*
 * Checks when soft timers fire, how they are cancelled and how many can be armed at once. The
 * first test runs a message loop with the timer thread beside it, and moves a fake clock so that
 * expiry is exact to the millisecond. The second needs neither window nor loop, as it just counts
 * slots.
 */
#include "app/soft_timers.h"

#include <gmock/gmock.h>

#include <vector>

#include "platform/ui/message_loop.h"
#include "support/fake_clock.h"
#include "support/ui_driver.h"

namespace wexa {
namespace {

using testing::ElementsAre;

TEST(SoftTimers, ATimerFiresOnceAfterItsLastArmingUnlessItIsCancelled) {
  FakeClock clock;
  std::vector<int> fired;
  UiDriver ui([&] {
    const Screen screen({});
    CreateMainWindow(L"", [&](Window, const WindowEvent& event) {
      if (event.kind == WindowEvent::kTimer) fired.push_back(event.id);
      if (event.kind == WindowEvent::kClose) QuitMessageLoop();
      return true;
    });
    StartTimerThread();
    RunMessageLoop();
    StopTimerThread();
  });
  const Window window = ui.Main();
  const auto fired_after = [&](int milliseconds, std::size_t count) {
    clock.Advance(milliseconds);
    // Events reach the window some time after the clock has moved, hence the wait. The list is
    // read through Call because the window's handler fills it on the loop's side.
    ui.WaitUntil([&] { return ui.Call([&] { return fired.size(); }) >= count; });
    return ui.Call([&] { return fired; });
  };

  SetSoftTimer(window, BannerTimer, 100);
  SetSoftTimer(window, LongPressTimer, 100);
  SetSoftTimer(window, RedrawTimer, 200);
  // Arming again replaces the first delay: the banner is due at 300, not 100, so at 299 the redraw
  // timer alone has fired.
  SetSoftTimer(window, BannerTimer, 300);
  KillSoftTimer(window, LongPressTimer);
  EXPECT_THAT(fired_after(299, 1), ElementsAre(RedrawTimer));
  EXPECT_THAT(fired_after(1, 2), ElementsAre(RedrawTimer, BannerTimer));

  KillSoftTimer(window, BannerTimer);
  EXPECT_FALSE(IsSoftTimerCancelled(window, BannerTimer)) << "it had fired";
  EXPECT_TRUE(IsSoftTimerCancelled(window, LongPressTimer));
}

TEST(SoftTimers, TheSlotsOfAClosedDialogAreTakenOver) {
  // Sixteen windows with two timers each fill all 32 slots. Window 5 then gives back two, which
  // windows 17 and 18 take, and window 19 is refused.
  for (std::uint32_t serial = 1; serial <= 16; ++serial) {
    ASSERT_TRUE(SetSoftTimer(Window(serial), DialogRefreshTimer, 50));
    ASSERT_TRUE(SetSoftTimer(Window(serial), RedrawTimer, 50));
  }
  EXPECT_FALSE(SetSoftTimer(Window(17), RedrawTimer, 50));
  KillWindowTimer(Window(5));
  EXPECT_TRUE(SetSoftTimer(Window(17), RedrawTimer, 50));
  EXPECT_TRUE(SetSoftTimer(Window(18), RedrawTimer, 50));
  EXPECT_FALSE(SetSoftTimer(Window(19), RedrawTimer, 50));
}

}  // namespace
}  // namespace wexa
