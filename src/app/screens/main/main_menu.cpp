/*
 * Ties each button to the function that opens its screen and leaves running them to MenuScreen.
 * Quit is handled here, since it ends the program and opens no screen.
 */
#include "app/screens/main/main_menu.h"

#include "app/screens/framework/menu_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/main/about.h"
#include "app/screens/main/tools_menu.h"
#include "app/screens/navigation/navigation_menu.h"
#include "app/screens/points/points_list.h"
#include "app/screens/satellites/satellites_screen.h"
#include "app/screens/settings/quick_setup.h"
#include "app/screens/settings/setup_menu.h"
#include "app/screens/track/track_menu.h"
#include "core/globals/state_flags.h"
#include "platform/ui/message_loop.h"
#include "resources/dialogs/main_menu.h"

namespace wexa {
namespace {

using namespace main_menu;

// A row without a third entry takes the default of MenuButton.
constexpr MenuButton kButtons[] = {
    {kListPoints, RunPointsListDialog},
    {kNavigation, RunNavigationMenu},
    {kTrack, RunTrackMenu},
    {kTools, RunToolsMenu},
    {kAbout, RunAboutDialog, AfterAction::kStay},
    {kSatellites, RunSatellitesScreen},
    {kAdvancedSetup, RunSetupMenu},
    {kQuickSetup, RunQuickSetup},
};

class MainMenuDialogProc final : public MenuScreen {
 public:
  MainMenuDialogProc() : MenuScreen(kButtons) {}

 private:
  void OnCommand(int id) override {
    if (id == kQuit) return Quit();
    // DialogScope clears this only for a dialog opened from the map. Screens opened here are
    // nested, so a request left by an earlier one must be dropped before the next runs.
    StateFlags.Clear(ReturnToMap);
    MenuScreen::OnCommand(id);
  }

  void Quit() {
    // A refusal leaves the menu open. Otherwise the dialog ends first, and then the program is
    // asked to close.
    if (!Confirm(L"Do you want to quit WexaVelmora")) return;
    End(kQuit);
    RequestClose();
  }
};

}  // namespace

void RunMainMenu() { RunDialog(kPortrait, MainMenuDialogProc{}); }

}  // namespace wexa
