#include "app/services.h"

namespace wexa {

GpsPort ReceiverPort;
NmeaParser ReceiverParser;
SatelliteView SatelliteScreenView;
SatelliteView DashboardSkyView;

}  // namespace wexa
