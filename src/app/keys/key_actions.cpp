#include "app/keys/key_actions.h"

#include "app/main_window/banner.h"
#include "app/main_window/full_screen.h"
#include "app/screens/main/main_menu.h"
#include "app/soft_timers.h"
#include "core/globals/windows.h"

namespace wexa {
namespace {

constexpr int kActionBannerMs = 1000;

ActionResult Perform(KeyAction action) {
  switch (action) {
    case KeyAction::kDoNothing: return ActionResult::kDone;
    case KeyAction::kMainMenu: {
      const FullScreenPause pause;
      RunMainMenu();
      return ActionResult::kDone;
    }
    default: return ActionResult::kNotAvailable;
  }
}

}  // namespace

ActionResult ExecuteKeyAction(KeyAction action) {
  const ActionResult result = Perform(action);
  if (result == ActionResult::kNotAvailable) ShowStatusMessage(L"Action not available");
  if (result != ActionResult::kDone) SetSoftTimer(MainWindow, BannerTimer, kActionBannerMs);
  return result;
}

}  // namespace wexa
