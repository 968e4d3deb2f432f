/*
 * Ties the tool buttons to their screens through a table that MenuScreen runs. The drift alarm and
 * the address search pass a check of their own before their dialog opens.
 */
#include "app/screens/main/tools_menu.h"

#include "app/confirmations.h"
#include "app/power/display.h"
#include "app/screens/addresses/address_search.h"
#include "app/screens/alerts/drift_alarm_dialog.h"
#include "app/screens/exchange/export_dialogs.h"
#include "app/screens/exchange/import_dialogs.h"
#include "app/screens/framework/menu_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/statistics/dashboard.h"
#include "app/screens/statistics/graphs_screen.h"
#include "app/screens/statistics/statistics_screen.h"
#include "app/services.h"
#include "resources/dialogs/tools_menu.h"
#include "tiles/http_request.h"

namespace wexa {
namespace {

using namespace tools_menu;

// The check is made at the tap, so the button can be pressed with the GPS off and then explains
// itself.
void SetUpDriftAlarm() {
  if (ReceiverPort.GpsPortFlags.Has(GpsDeactivated)) {
    return ShowError(L"Impossible if the GPS is deactivated");
  }
  RunDriftAlarmDialog();
}

void SearchAddress() {
  // A refusal ends the command without a message from here.
  if (ConfirmInternetUse(AddressSearchCostAccepted)) RunAddressSearchDialog();
}

// The fourth entry is the button's condition. Entries go by position, so the address search has to
// spell out its third to reach it. The dashboards need lambdas, because a row's function takes no
// argument.
constexpr MenuButton kButtons[] = {
    {kDriftAlarm, SetUpDriftAlarm},
    {kAddressSearch, SearchAddress, AfterAction::kFollowScreen, InternetAvailable},
    {kImportPoints, RunImportPointsDialog},
    {kExportPoints, RunExportPointsDialog},
    {kStatistics, RunStatisticsDialog},
    {kGraphics, RunGraphsDialog},
    {kDashboard1, [] { RunDashboardDialog(Dashboard::kFirst); }},
    {kDashboard2, [] { RunDashboardDialog(Dashboard::kSecond); }},
    {kTurnDisplayOff, RequestDisplayOff, AfterAction::kReturnToMap},
};

class ToolsMenuDialogProc final : public MenuScreen {
 public:
  ToolsMenuDialogProc() : MenuScreen(kButtons) {}
};

}  // namespace

void RunToolsMenu() { RunDialog(kPortrait, ToolsMenuDialogProc{}); }

}  // namespace wexa
