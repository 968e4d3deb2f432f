#pragma once

#include "mapview/map_view.h"
#include "tiles/net_map_manager.h"

namespace wexa {

// Owns MainMapView and MainNetMapManager. It outlives every thread and every screen.
class RunObjects {
 public:
  explicit RunObjects(const PixelRect& client);
  ~RunObjects();
  RunObjects(const RunObjects&) = delete;
  RunObjects& operator=(const RunObjects&) = delete;

 private:
  MapView view_;
  NetMapManager tiles_{view_};
};

// Loads everything behind the splash screen, asks about the previous track and starts the threads.
void StartUp();

// Stops the threads and saves everything.
void ShutDown();

}  // namespace wexa
