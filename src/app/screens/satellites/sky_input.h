#pragma once

#include "gps/satellite_view.h"

namespace wexa {

// What the sky view of any screen is to show now, without the compass's bearings.
SkyViewInput CurrentSkyInput();

}  // namespace wexa
