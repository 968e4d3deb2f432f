#include "mapview/map_thread.h"

#include <algorithm>

#include "core/globals/map_task_request.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "platform/system/clock.h"

namespace wexa {
namespace {

constexpr int kLoadPassPeriodMs = 1100;
constexpr int kLockedPauseMs = 50;

void ApplyColourMode(MapView& view) { view.Maps.SetColourMode(view.GetMapColourMode()); }

void Serve(MapTask task, MapView& view) {
  const double latitude = view.Transform.CentreLatitudeDegrees;
  const double longitude = view.Transform.CentreLongitudeDegrees;
  switch (task) {
    case MapTaskTrim: return view.Maps.TrimMemory(latitude, longitude, view.GetEffectiveScale());
    case MapTaskLoad: return view.Maps.LoadBestMap(latitude, longitude, view.GetEffectiveScale());
    case MapTaskRecolour: return ApplyColourMode(view);
    default: return;
  }
}

// Sleeps until there is a request or a load pass is due. While an editor holds the maps, every
// request but the one to quit stays pending.
MapTask TakeNextTask(const MapCollection& maps, std::int64_t load_pass_due) {
  WaitForMapTaskRequest(static_cast<int>(std::max<std::int64_t>(load_pass_due - Ticks(), 0)));
  while (maps.CollectionFlags.Has(CollectionLocked)) {
    if (WaitForMapTaskRequest(kLockedPauseMs, MapTaskQuit) == MapTaskQuit) break;
  }
  const MapTask task = UpdateMapTaskRequest(MapTaskNone);
  return task == MapTaskNone && Ticks() >= load_pass_due ? MapTaskLoad : task;
}

}  // namespace

void MapTaskThreadProc() {
  MapView& view = *MainMapView;
  StateFlags.Set(MapThreadRunning);
  ApplyColourMode(view);

  std::int64_t load_pass_due = 0;
  std::uint32_t loads_shown = RasterMap::LoadsDone;
  for (MapTask task; (task = TakeNextTask(view.Maps, load_pass_due)) != MapTaskQuit;) {
    // A loader raises a request as it ends, so a new map is drawn at once, not at the next paint.
    if (const std::uint32_t loads = RasterMap::LoadsDone; loads != loads_shown) {
      loads_shown = loads;
      if (view.MapsLoaded) view.MapsLoaded();
    }
    if (task == MapTaskLoad) load_pass_due = Ticks() + kLoadPassPeriodMs;
    if (!StateFlags.Has(DisplayOff)) Serve(task, view);
    view.DrawActivityIcons();
  }
  StateFlags.Clear(MapThreadRunning);
}

}  // namespace wexa
