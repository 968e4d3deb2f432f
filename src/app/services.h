#pragma once

#include "gps/gps_port.h"
#include "gps/nmea_parser.h"
#include "gps/satellite_view.h"
#include "mapview/map_view.h"

namespace wexa {

// The objects that live for the whole run, one of each, besides MainMapView.

// The GPS thread reads the port: stop it (gps_control.h) before opening or closing the port.
extern GpsPort ReceiverPort;
// Fed by the GPS thread; others take a Snapshot.
extern NmeaParser ReceiverParser;

extern SatelliteView SatelliteScreenView;  // kept in the configuration file
extern SatelliteView DashboardSkyView;     // a compass

// The receiver's Static Navigation setting from before the drift alarm was armed; -1: unknown.
inline int SavedStaticNav = -1;

}  // namespace wexa
