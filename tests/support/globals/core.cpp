/*
 * Registers the core layer's globals, most by copying the values they hold when the table is
 * built, the last two by a call that resets them.
 */
#include "core/data/track_point.h"
#include "core/files/deferred_removals.h"
#include "core/globals/map_task_request.h"
#include "core/globals/options.h"
#include "core/globals/screen_factor.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "core/time/day_stamp.h"
#include "support/fresh_globals.h"

namespace wexa {
namespace {

const bool kListed = ListGlobals(Layer::kCore, [](GlobalTable& table) {
  table.Keep(ScreenFactor);
  table.Keep(ScreenDiagonal);
  table.Keep(MainWindow);
  table.Keep(CurrentDialogWindow);
  table.Keep(DialogMenuBar);
  table.Keep(StateFlags);
  table.Keep(StateFlags2);
  table.Keep(OptionFlags);
  table.Keep(RecordsFolder);
  table.Keep(ClimbSpeedPeriod);
  table.Keep(TakenZoneOffset);
  // This always sets `MapTaskNone`, whatever the request was when the table was built.
  table.Add([] { UpdateMapTaskRequest(MapTaskNone); });
  table.Add(ForgetFilesAwaitingSave);
});

}  // namespace
}  // namespace wexa
