/*
 * Lays out and draws the legends: the maxima above the plot, the minima below it beside the scale.
 * Both are laid out before anything is placed, because the number of rows decides how far plot_
 * shrinks. Whatever is drawn inside the plot has to come after DrawLegends.
 */
#include <algorithm>

#include "core/text/format.h"
#include "mapview/graphs/graph_painter.h"
#include "mapview/paint/palette.h"

namespace wexa {

// An entry that would pass `right` starts another line.
GraphPainter::Legend GraphPainter::LayOutLegend(std::wstring_view title, float Curve::*end,
                                                int right) const {
  Legend legend = {{std::wstring(title), TextColourFor(night_), {2, 0}}};
  const int indent = 25 * metrics_.Factor;
  PixelPoint place{indent, 0};
  for (const Curve& curve : curves_) {
    const SeriesKind& kind = *curve.kind;
    // Such an axis has 0 as its low end whatever the values are, so there is no minimum to show.
    if (end == &Curve::low && kind.StartsAtZero) continue;
    const std::wstring text = Sprintf(L"%s: ", kind.Label) + kind.Format(curve.*end, units_);
    const int width = canvas_.MeasureText(text + L' ').width;
    // The first entry of a row stays even if it is too wide, as a new row would give it no more
    // room.
    if (place.x > indent && place.x + width > right) place = {indent, place.y + legend_height_};
    legend.push_back({text, curve.colour, place});
    // LegendWidth is the least advance, and a longer text takes its own width.
    place.x += std::max(kind.LegendWidth * metrics_.Factor, width);
  }
  return legend;
}

// The plot gives up the room that further lines need.
void GraphPainter::DrawLegends(std::wstring_view scale_label) {
  const std::wstring scale = Sprintf(L"Scl.: %s", scale_label);
  const PixelRect scale_box = {5, plot_.bottom, width_ - 5, height_ - 5};
  Write(scale, scale_box, TextColourFor(night_), TextAlign::kRight);

  const Legend highs = LayOutLegend(L"Max:", &Curve::high, width_);
  // The lows share their first row with the scale, so they wrap before its text.
  const Legend lows =
      LayOutLegend(L"Min:", &Curve::low, scale_box.right - canvas_.MeasureText(scale).width);
  // The title is in each legend, so back() exists; its y is 0 while one row is enough.
  plot_.top += highs.back().place.y;
  plot_.bottom -= lows.back().place.y;
  DrawLegend(highs, metrics_.PanelHeight);
  DrawLegend(lows, plot_.bottom);
}

void GraphPainter::DrawLegend(const Legend& legend, int top) {
  for (const auto& [text, colour, place] : legend) {
    const PixelRect box = {place.x, 0, width_ - 2, legend_height_ - 1};
    Write(text, box.Moved(0, top + place.y), colour, TextAlign::kLeft);
  }
}

}  // namespace wexa
