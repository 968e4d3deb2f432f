#include <algorithm>

#include "mapview/graphs/graph_painter.h"
#include "mapview/paint/palette.h"

namespace wexa {
namespace {

constexpr Colour kCurveColours[kGraphSeriesShown] = {kRed, kBlue, {0, 255, 0}, {255, 0, 255}};

}  // namespace

// Each axis ends one unit beyond its values, so it never has no length.
void GraphPainter::MeasureCurves(const GraphChoice& choice) {
  for (int position = 0; position < kGraphSeriesShown; ++position) {
    const SeriesKind* kind = FindSeriesKind(choice.Series[position]);
    if (!kind) continue;
    float low = NoValue;
    float high = -NoValue;
    for (const TrackPoint& point : track_) {
      low = std::min(low, point.*kind->Value);
      high = std::max(high, point.*kind->Value);
    }
    curves_.push_back(
        {position, kind, kCurveColours[position], kind->StartsAtZero ? 0 : low - 1, high + 1});
  }
}

void GraphPainter::ShareAxes() {
  for (Curve& curve : curves_) {
    for (const Curve& owner : curves_) {
      if (owner.kind->Series != curve.kind->AxisOwner) continue;
      curve.low = owner.low;
      curve.high = owner.high;
    }
  }
}

int GraphPainter::RowOf(const Curve& curve, float value) const {
  const float share = (value - curve.low) / (curve.high - curve.low);
  return plot_.bottom - ScreenRounding(share * static_cast<float>(plot_.Height()));
}

// From the last point left of the window to the first one right of it. Of the points that crowd
// into one column only the first and the last are kept.
void GraphPainter::DrawCurves() {
  const auto column_of = [&](const TrackPoint* point) { return ColumnOf(Along(*point)); };
  const TrackPoint* point = track_.First();
  while (point->Next && column_of(point->Next) < 0) point = point->Next;

  const bool join = view_.ModeFlags.Has(ModeJoinFarPoints);
  std::vector<const TrackPoint*> run;
  for (; point; point = point->Next) {
    const int column = column_of(point);
    if (run.size() >= 2 && column_of(run[run.size() - 2]) == column) run.pop_back();
    run.push_back(point);
    if (column >= width_) break;
    if (!ContinuesAfter(*point, join)) {
      DrawRun(run);
      run.clear();
    }
  }
  DrawRun(run);
}

void GraphPainter::DrawRun(std::span<const TrackPoint* const> points) {
  PolylineBuffer& line = view_.Painting.Polyline;
  for (auto curve = curves_.rbegin(); curve != curves_.rend(); ++curve) {
    if (!EnsurePointBuffer(line, static_cast<int>(points.size()))) return;
    for (const TrackPoint* point : points) {
      line.push_back({ColumnOf(Along(*point)), RowOf(*curve, point->*curve->kind->Value)});
    }
    canvas_.SetPen(SolidPen(curve->colour, curve->position == 0 ? 2 : 1));
    canvas_.Polyline(line);
  }
}

void GraphPainter::DrawZeroLines() {
  for (const Curve& curve : curves_) {
    if (curve.kind->Series != GraphSeries::kClimbRate) continue;
    const int row = RowOf(curve, 0);
    // A track that only climbs, or only descends, has its zero outside the plot.
    if (row < plot_.top || row > plot_.bottom) continue;
    canvas_.SetPen(DashedPen(curve.colour));
    DrawLine(canvas_, 0, row, width_, row);
  }
}

}  // namespace wexa
