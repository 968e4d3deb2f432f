#pragma once

#include <optional>

namespace wexa {

// Asks for the zone of a calibration file in UTM: 1 to 60, negative in the south.
std::optional<int> RunUtmZoneDialog();

}  // namespace wexa
