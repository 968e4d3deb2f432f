/*
 * A menu of two actions, which RunDialog puts in place of other dialogs during the drift alarm.
 */
#include "app/screens/main/quick_menu.h"

#include "app/confirmations.h"
#include "app/power/display.h"
#include "app/screens/framework/menu_screen.h"
#include "resources/dialogs/quick_menu.h"

namespace wexa {
namespace {

constexpr MenuButton kButtons[] = {
    {quick_menu::kDisableDriftAlarm, ConfirmDriftAlarmOff, AfterAction::kClose},
    {quick_menu::kTurnDisplayOff, RequestDisplayOff, AfterAction::kReturnToMap},
};

class QuickMenuDialogProc final : public MenuScreen {
 public:
  QuickMenuDialogProc() : MenuScreen(kButtons) {}
};

}  // namespace

// RunTemplate knows this menu by the template's address; with another template it would call
// RunQuickMenu over and over.
void RunQuickMenu() { RunDialog(quick_menu::kPortrait, QuickMenuDialogProc{}); }

}  // namespace wexa
