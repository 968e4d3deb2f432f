/*
 * Puts up a portrait menu with a button for each settings screen. The table pairs a button id with
 * the function that runs its screen, and the dialog class adds nothing of its own, so a new entry
 * needs just a row here and its id in the dialog resource.
 */
#include "app/screens/settings/setup_menu.h"

#include "app/screens/alerts/alerts_list.h"
#include "app/screens/framework/menu_screen.h"
#include "app/screens/keys/key_mapping.h"
#include "app/screens/maps/maps_list.h"
#include "app/screens/navigation/navigation_options.h"
#include "app/screens/settings/display_settings.h"
#include "app/screens/settings/general_settings.h"
#include "app/screens/settings/gps_settings.h"
#include "app/screens/settings/internet_maps.h"
#include "app/screens/settings/track_settings.h"
#include "resources/dialogs/setup_menu.h"
#include "tiles/http_request.h"

namespace wexa {
namespace {

using namespace setup_menu;

// The row for Internet maps alone names a follow-up action and a condition, InternetAvailable; the
// others keep the defaults of MenuButton.
constexpr MenuButton kButtons[] = {
    {kDisplay, RunDisplaySettings},
    {kTrack, RunTrackSettings},
    {kKey, RunKeyMappingDialog},
    {kGps, RunGpsSettings},
    {kAlerts, RunAlertsListDialog},
    {kNavigation, RunNavigationOptions},
    {kMaps, RunMapsListDialog},
    {kInternetMaps, RunInternetMapsDialog, AfterAction::kFollowScreen, InternetAvailable},
    {kGeneral, RunGeneralSettings},
};

class SetupMenuDialogProc final : public MenuScreen {
 public:
  SetupMenuDialogProc() : MenuScreen(kButtons) {}
};

}  // namespace

void RunSetupMenu() { RunDialog(kPortrait, SetupMenuDialogProc{}); }

}  // namespace wexa
