#pragma once

namespace wexa {

// What the map-management thread is asked to do. A higher request replaces a lower one.
enum MapTask : int {
  MapTaskNone = -1,
  MapTaskTrim = 0,
  MapTaskLoad = 1,
  MapTaskRecolour = 2,
  MapTaskQuit = 3,
};

// Raises the pending request to `level`, wakes the thread and returns what is now pending. With
// MapTaskNone it takes the pending request instead. Any thread may call it.
MapTask UpdateMapTaskRequest(MapTask level);

// Sleeps until a request of `least` or more is pending, or the time is up, and returns what is
// pending without taking it.
MapTask WaitForMapTaskRequest(int timeout_ms, MapTask least = MapTaskTrim);

}  // namespace wexa
