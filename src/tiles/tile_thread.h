#pragma once

// The thread that has MainNetMapManager fetch the tiles of MainMapView. Both must outlive it.
namespace wexa {

// UI thread. With DownloadMaps set, restarts the manager and starts the thread unless it runs.
// Without, stops it.
void StartInternetThread();

// UI thread, without the map lock. Aborts the transfer under way and waits for the thread to end.
void StopInternetThread();

}  // namespace wexa
