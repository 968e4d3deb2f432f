#pragma once

#include <memory>

namespace wexa {

class GpsPort;
class MapView;
class NmeaParser;
class SatelliteView;

// The objects that live for the whole run, one of each.

// Made with the main window, before any thread or screen that uses it, and deleted after them.
extern std::unique_ptr<MapView> MainMapView;

// The GPS thread reads the port: stop it (gps_control.h) before opening or closing the port.
extern GpsPort ReceiverPort;
// Written by the GPS thread under GpsDataLock; copy what you need under that lock.
extern NmeaParser ReceiverParser;

extern SatelliteView SatelliteScreenView;  // kept in the configuration file
extern SatelliteView DashboardSkyView;     // a compass

}  // namespace wexa
