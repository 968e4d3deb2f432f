/*
 * Registers the application layer's globals for resetting before each test. The call to
 * `ListGlobals` runs during static initialisation and only stores the function; its body runs
 * later, when `KeepGlobalsFresh` builds the table. At that point `Keep` copies each value and
 * holds a reference to the global, to which it assigns the copy before every test.
 */
#include "app/exchange/export_settings.h"
#include "app/exchange/importer.h"
#include "app/main_window/go_back.h"
#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/pickers/colour_picker.h"
#include "app/screens/framework/pickers/icon_picker.h"
#include "app/screens/maps/map_dialog.h"
#include "app/services.h"
#include "app/settings/address_history.h"
#include "app/settings/dashboard_cells.h"
#include "app/settings/folders.h"
#include "app/settings/graph_selection.h"
#include "app/settings/key_action_table.h"
#include "app/soft_timers.h"
#include "app/storage/path_buffer.h"
#include "app/storage/track_files.h"
#include "support/fresh_globals.h"

namespace wexa {
namespace {

const bool kListed = ListGlobals(Layer::kApp, [](GlobalTable& table) {
  table.Keep(TaskBarHeight);
  table.Keep(MenuBarHeight);
  table.Keep(FontCellWidth);
  table.Keep(FontCellHeight);
  table.Keep(NormalFont);
  table.Keep(ButtonFont);
  table.Keep(SmallFont);
  table.Keep(GoBackDialog);

  table.Keep(ProgramTempFolder);
  table.Keep(TracePath);
  table.Keep(TraceArchivePath);
  table.Keep(ExportPath);
  table.Keep(NavigatePath);
  table.Keep(BmpPath);
  table.Keep(CmtPath);
  table.Keep(RecImportPath);
  table.Keep(PathBuffer);
  table.Keep(CurrentTrackLayer);
  table.Keep(ModifiedTrackLayers);

  table.Keep(MainExportSettings);
  table.Keep(MainImporter);
  table.Keep(KeyActionTable);
  table.Keep(AddressHistory);
  table.Keep(DashboardCells);
  table.Keep(GraphSelection);
  table.Keep(SavedStaticNav);
  // Only these four members of the port are put back; the rest of the object keeps what a test
  // left in it.
  table.Keep(ReceiverPort.PortNumber);
  table.Keep(ReceiverPort.ReadRateIndex);
  table.Keep(ReceiverPort.CommandRateIndex);
  table.Keep(ReceiverPort.GpsPortFlags);
  table.Keep(ReceiverParser);
  // The references lead to members of the two views, not to the loop's pointer, so they stay valid
  // after the loop.
  for (SatelliteView* view : {&SatelliteScreenView, &DashboardSkyView}) {
    table.Keep(view->ScreenSetting);
    table.Keep(view->ViewMode);
    table.Keep(view->CompassOnly);
    table.Keep(view->ViewHeading);
    table.Keep(view->DomeTurn);
    table.Keep(view->DomeTilt);
  }

  table.Keep(ChosenIcon);
  table.Keep(ChosenColour);
  table.Keep(EditedMap);
  // No value is copied here: the function itself is called before each test.
  table.Add(ForgetSoftTimers);
});

}  // namespace
}  // namespace wexa
