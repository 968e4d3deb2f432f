#pragma once

namespace wexa {

// The parts of the data panel that answer a tap.
enum class PanelZone { kBatteryGauge, kMiddle, kReceptionGauge };

// The values of the DisplayPanelMode field. The fourth, 2, shows the coordinates too.
enum PanelMode { kPanelCoordinates = 0, kPanelMotion = 1, kPanelTimes = 3 };

}  // namespace wexa
