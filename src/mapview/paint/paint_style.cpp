#include "mapview/paint/paint_style.h"

#include "mapview/map_view.h"
#include "platform/ui/screen.h"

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
  // However wide the map, its letters are as wide as on a handheld of the layout's size.
  const int laid_out_width = OnLayoutScreen({client_width, 1}).width;
  const int panel_text_width = laid_out_width - metrics.GaugeWidth - metrics.BatteryWidth;
  LabelFont = GetCachedFont(metrics.LabelFontWidth, metrics.FontHeight, kFontSemibold);
  PointLabelFont = GetCachedFont(metrics.PointFontWidth, metrics.FontHeight, kFontSemibold);
  PanelFont =
      GetCachedFont(panel_text_width / kPanelCharacters, metrics.PanelHeight, kFontSemibold);
}

}  // namespace wexa
