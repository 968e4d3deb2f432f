#include "mapview/paint/paint_style.h"

#include "mapview/map_view.h"

namespace wexa {
namespace {

// The longest position must fit between the two gauges.
constexpr int kPanelCharacters = 33;

Colour AccentColourOf(const MapView& view, bool night) {
  if (view.ViewState.Has(ViewPanning)) return kGreen;
  if (view.ViewState.Has(ViewReplay)) return {0, 192, 0};
  return view.Fix.IsCurrent ? GpsPointColourFor(night) : kGrey;
}

}  // namespace

PaintStyle::PaintStyle(const MapView& view, int client_width)
    : Night(view.DisplayFlags.Has(DisplayNight)),
      AccentColour(AccentColourOf(view, Night)),
      RoutePen(SolidPen(view.Navigation.IsNavigating() ? RouteColourFor(Night) : kGreen, 2)) {
  const ViewMetrics& metrics = view.Metrics;
  const int panel_text_width = client_width - metrics.GaugeWidth - metrics.BatteryWidth;
  LabelFont = GetCachedFont(metrics.LabelFontWidth, metrics.FontHeight, kFontSemibold);
  PointLabelFont = GetCachedFont(metrics.PointFontWidth, metrics.FontHeight, kFontSemibold);
  PanelFont =
      GetCachedFont(panel_text_width / kPanelCharacters, metrics.PanelHeight, kFontSemibold);
}

}  // namespace wexa
