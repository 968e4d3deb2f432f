#pragma once

namespace wexa {

// The body of the thread that keeps the loaded maps in step with MainMapView, which must outlive
// it. It serves each map task request at once, runs a load pass every 1.1 s, and sleeps in between.
// MapThreadRunning is set until it returns, which it does on MapTaskQuit.
void MapTaskThreadProc();

}  // namespace wexa
