/*
 * Chooses which on-screen buttons are shown and carries out their presses. The buttons work by
 * switching flags in ViewState and ModeFlags, which other code such as dragging reads. Zoom to map
 * and the user's own scale exclude each other, so the paths that change the scale by hand go
 * through LeaveZoomToMap first.
 */
#include <vector>

#include "mapview/map_view.h"

namespace wexa {
namespace {

using enum OnScreenButton;

std::vector<OnScreenButton> ShownButtons(const MapView& view) {
  if (!view.IsManualZoom() || view.ViewState.Has(ViewButtonsHidden)) return {};

  // Panning and the cursors would end a navigation, or take the view off the anchor.
  const bool zoom_only = view.Navigation.IsNavigating() || view.ViewState.Has(ViewDriftAlarm);
  std::vector buttons = zoom_only ? std::vector{kDragZoom, kZoomToFit}
                                  : std::vector{kDragZoom, kPan, kReplay, kSelection, kZoomToFit};
  // A negative result at the centre of the view leaves the zoom-to-map button out.
  if (view.Maps.BestResolutionAt(view.Transform.CentreLatitudeDegrees,
                                 view.Transform.CentreLongitudeDegrees) >= 0) {
    buttons.push_back(kZoomToMap);
  }
  return buttons;
}

// The scale stays where the map's resolution had put it.
void LeaveZoomToMap(MapView& view) {
  if (!view.ModeFlags.Has(ModeZoomToMap)) return;
  view.ModeFlags.Clear(ModeZoomToMap);
  // Without this copy the view would jump back to the scale that the user had before zoom to map.
  view.Transform.UserScale = view.Transform.CurrentScale;
}

void ToggleZoomToMap(MapView& view) {
  if (view.ModeFlags.Has(ModeZoomToMap)) {
    LeaveZoomToMap(view);
  } else {
    view.ModeFlags.Set(ModeZoomToMap);
  }
  // Drag zoom and zoom to map both govern the scale, so pressing either button ends the other.
  view.ViewState.Clear(ViewDragZoom);
}

void StopPanning(MapView& view) {
  view.ViewState.Clear(ViewPanning);
  // The view returns to the GPS point. Until the first fix, that is wherever the user has panned.
  Point& gps = view.GpsPoint();
  if (gps.Flags.Has(PointPositionSet)) return;
  gps.LatHalfTurns = view.Transform.ViewCentre.Latitude;
  gps.LonHalfTurns = view.Transform.ViewCentre.Longitude;
  // The half turns were just written, so they are the source here; taking the degrees would bring
  // back the old place.
  gps.UpdateProjection(/*from_degrees=*/false);
}

void PressZoomToFit(MapView& view) {
  LeaveZoomToMap(view);
  // Read before ViewFitPressed is set below: the first press fits the scale alone, and one made
  // while the flag still stands fits the centre too.
  const bool second_press = view.ViewState.Has(ViewFitPressed);
  if (second_press && !view.Navigation.IsNavigating() && !view.ViewState.Has(ViewDriftAlarm)) {
    view.StartManualPan();
    view.ZoomToFit(FitMode::kScaleAndCentre);
    view.StartManualPan();
  }
  view.ZoomToFit(second_press ? FitMode::kScaleAndCentre : FitMode::kScale);
  view.ViewState.Set(ViewFitPressed);
}

}  // namespace

ButtonLayout MapView::LayoutButtons(const PixelRect& client) const {
  PixelRect area = client;
  // The panel lies below the buttons, so its height comes off before the strip is cut.
  if (!ViewState.Has(ViewPanelHidden)) area.bottom -= Metrics.PanelHeight;
  return ArrangeButtons(area, ShownButtons(*this), Metrics.ButtonSize);
}

void MapView::ZoomBy(float factor) {
  LeaveZoomToMap(*this);
  // This must follow LeaveZoomToMap, which may replace UserScale: from a current scale of 4, a
  // factor of 2 gives 8, while in the other order the factor would be lost.
  Transform.UserScale *= factor;
}

void MapView::PressButton(OnScreenButton button) {
  switch (button) {
    case kDragZoom: LeaveZoomToMap(*this); return ViewState.Toggle(ViewDragZoom);
    case kPan: return ViewState.Has(ViewPanning) ? StopPanning(*this) : StartManualPan();
    case kReplay:
      return ViewState.Has(ViewReplay) ? ViewState.Clear(ViewReplay) : SetReplayCursorAtCentre();
    case kSelection:
      return ViewState.Has(ViewSelection) ? ViewState.Clear(ViewSelection) : SetSelectionCursor();
    case kZoomToFit: return PressZoomToFit(*this);
    case kZoomToMap: return ToggleZoomToMap(*this);
  }
}

}  // namespace wexa
