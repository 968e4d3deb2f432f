/*
 * Finds which part of the data panel a tap hits and steps the panel's display mode, returning a
 * hint for the user.
 */
#include "mapview/controls/panel.h"

#include "mapview/map_view.h"

namespace wexa {

std::optional<PanelZone> MapView::PanelZoneAt(const PixelRect& client, PixelPoint point) const {
  const int height = Metrics.PanelHeight;
  if (ViewState.Has(ViewPanelHidden) || point.y < client.bottom - height) return std::nullopt;
  // Each gauge is as wide as the panel is high. The right one is tested first and so wins where a
  // narrow panel makes them overlap.
  if (point.x >= client.right - height) return PanelZone::kReceptionGauge;
  return point.x <= client.left + height ? PanelZone::kBatteryGauge : PanelZone::kMiddle;
}

std::wstring_view MapView::CyclePanelMode() {
  const int mode = GetDisplayField(DisplayPanelMode);
  if (mode == kPanelTimes) {
    SetDisplayField(DisplayPanelMode, kPanelCoordinates);
    // The hint names the mode that comes after the one just set.
    return L"Click below to display\nSpeed/Altitude/Distance";
  }
  if (mode == kPanelMotion) {
    SetDisplayField(DisplayPanelMode, kPanelTimes);
    return L"Click below to display\nCoordinates";
  }
  // While panning, the panel stays on the coordinates of the centre.
  if (ViewState.Has(ViewPanning)) return {};
  // Setting the low bit turns kPanelCoordinates, 0, into kPanelMotion, 1.
  SetDisplayField(DisplayPanelMode, mode | kPanelMotion);
  return L"Click below to display\nTime and Duration";
}

}  // namespace wexa
