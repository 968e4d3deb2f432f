#pragma once

namespace wexa {

// The sizes of what the view draws, in pixels, for one screen factor.
struct ViewMetrics {
  int Factor = 1;

  int ButtonSize = 30 * Factor;     // thickness of the button strip
  int PanelHeight = 24 * Factor;    // also the width of the tap zones at the panel's ends
  int MarkerSize = 15 * Factor;     // GPS cross, centre cross and selection cursor
  int ProfileHeight = 70 * Factor;  // altitude band
  int ScaleBarLength = 65 * Factor;
  int CompassRadius = 13 * Factor;
  int GaugeWidth = 16 * Factor;  // reception gauge
  int LabelFontWidth = 7 * Factor;
  int PointFontWidth = 6 * Factor;
  int FontHeight = 13 * Factor;
  int IconSize = 22 * Factor;
  int IconCell = IconSize + 4;
  int PointRadius = 4 * Factor;
  int BatteryWidth = 5 * Factor;
};

}  // namespace wexa
