#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "mapview/graphs/graph_scale.h"
#include "mapview/graphs/graph_series.h"
#include "mapview/map_view.h"

namespace wexa {

// Draws the graph of a live track whose sums are fresh and not zero, under the track lock, over the
// whole of a cleared canvas.
class GraphPainter {
 public:
  GraphPainter(MapView& view, const Canvas& canvas, const GraphChoice& choice,
               const TrackPoint& cursor, float zoom);

  void Draw();

 private:
  struct Curve {
    int position;  // in the choice
    const SeriesKind* kind;
    Colour colour;
    float low;  // the ends of its axis
    float high;
  };

  struct LegendEntry {
    std::wstring text;
    Colour colour;
    PixelPoint place;  // from the top left of its legend
  };
  using Legend = std::vector<LegendEntry>;

  void MeasureCurves(const GraphChoice& choice);
  void ShareAxes();
  float Along(const TrackPoint& point) const;
  int ColumnOf(double along) const;
  int RowOf(const Curve& curve, float value) const;

  GraphScale ChooseScale() const;
  Legend LayOutLegend(std::wstring_view title, float Curve::*end, int right) const;

  void DrawLegends(std::wstring_view scale_label);
  void DrawLegend(const Legend& legend, int top);
  void DrawGrid(double step);
  void DrawCurves();
  void DrawRun(std::span<const TrackPoint* const> points);
  void DrawZeroLines();
  void DrawOverview();
  void DrawHeader();
  void DrawUpright(int column, const Pen& pen);
  void Write(std::wstring_view text, const PixelRect& box, Colour colour, TextAlign align);

  MapView& view_;
  const ViewMetrics& metrics_;
  const TrackLayer& track_;
  const TrackPoint& cursor_;
  Canvas canvas_;
  const bool by_time_;
  const bool night_;
  const Units units_;
  const int width_;
  const int height_;
  const int legend_height_;
  PixelRect plot_;  // between the two legends

  // In km or in days: the whole track, and the width and the middle of the part that is shown.
  const double total_;
  const double span_;
  const double middle_;

  std::vector<Curve> curves_;
};

}  // namespace wexa
