/*
 * Draws the graph of the live track against time or distance, with its header, legends, grid and
 * overview bar. The constructor fixes which part of the track is visible and measures the curves;
 * Draw then paints in a set order. The steps share plot_, which the legends shrink, and curves_,
 * whose ranges ShareAxes overwrites. Horizontal places go through Along, which gives a position on
 * the axis, and ColumnOf, which turns it into a pixel.
 */
#include "mapview/graphs/graph_painter.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/text_block.h"
#include "core/text/format.h"
#include "mapview/paint/palette.h"

namespace wexa {

// The track must have at least one point, since its last one is dereferenced. total_ uses track_
// and by_time_, span_ uses total_, and middle_ uses both; members are initialised in the order of
// their declaration, which must respect this. middle_ follows the cursor but keeps the window on
// the track: with a total of 100 and a zoom of 4 the span is 25, and a cursor at 5 gives a middle
// of 12.5.
GraphPainter::GraphPainter(MapView& view, const Canvas& canvas, const GraphChoice& choice,
                           const TrackPoint& cursor, float zoom)
    : view_(view),
      metrics_(view.Metrics),
      track_(view.LiveTrack()),
      cursor_(cursor),
      canvas_(canvas),
      by_time_(choice.ByTime),
      night_(view.DisplayFlags.Has(DisplayNight)),
      units_(view.GetUnits()),
      width_(canvas.Size().width),
      height_(canvas.Size().height),
      legend_height_(metrics_.FontHeight * 4 / 5),
      plot_{0, metrics_.PanelHeight + legend_height_, width_, height_ - legend_height_ - 4},
      total_(Along(*track_.Last())),
      span_(total_ / zoom),
      middle_(std::min(std::max<double>(Along(cursor), span_ / 2), total_ - span_ / 2)) {
  MeasureCurves(choice);
}

void GraphPainter::Draw() {
  canvas_.SetFont(GetCachedFont(metrics_.LabelFontWidth * 7 / 10, legend_height_));
  // The scale is chosen first because its label takes room from the lower legend.
  const GraphScale scale = ChooseScale();
  // The legend gives each curve's own extremes, also where it is drawn on another's axis.
  DrawLegends(scale.Label);
  // From here on plot_ has its final height, which the grid, curves and uprights rely on.
  DrawGrid(scale.Step);
  ShareAxes();
  DrawCurves();
  DrawZeroLines();
  DrawUpright(ColumnOf(Along(cursor_)), DashedPen(TextColourFor(night_)));
  DrawOverview();
  DrawHeader();
}

// total_, span_ and middle_ are in the unit returned here, so by_time_ must not change after
// construction.
float GraphPainter::Along(const TrackPoint& point) const {
  return by_time_ ? point.CumulativeTime : point.CumulativeDistance;
}

int GraphPainter::ColumnOf(double along) const {
  // Points far outside the window at a high zoom would overflow the conversion to int, so the
  // column is limited first.
  constexpr double kFarOff = 1 << 28;
  // For a width of 240 the middle is column 120, and the ends of the window fall 119 to either
  // side, on columns 1 and 239.
  const int middle_column = (width_ - 2) / 2 + 1;
  const double column = middle_column + (along - middle_) * (width_ - 2) / span_;
  // The nudge keeps a rounding error from putting an end of the track one column short.
  return static_cast<int>(std::clamp(column + 1e-6, -kFarOff, kFarOff));
}

GraphScale GraphPainter::ChooseScale() const {
  const int length = 2 * metrics_.ScaleBarLength / 3;
  const auto pixels_per_unit = static_cast<float>(width_ / span_);
  return by_time_ ? TimeScale(pixels_per_unit, length)
                  : DistanceScale(pixels_per_unit, length, units_);
}

void GraphPainter::DrawGrid(double step) {
  // Written this way round, the test also stops a step that is not a number.
  if (!(step > 0)) return;
  const Pen pen = DashedPen(night_ ? Colour{64, 64, 64} : kLightGrey);
  const double first = std::floor((middle_ - span_ / 2) / step);
  // The bound allows at most one line for each pixel of width, however small the step is.
  for (int line = 0; line < width_; ++line) {
    const int column = ColumnOf((first + line) * step);
    if (column >= width_) break;
    DrawUpright(column, pen);
  }
}

// A bar for the whole track, and in it the part that is shown.
void GraphPainter::DrawOverview() {
  // Measured against total_, not span_, so at a zoom of 1 the inner bar fills the outer one.
  const auto column = [&](double along) {
    return ScreenRounding(static_cast<float>((width_ - 1) * along / total_)) + 1;
  };
  canvas_.SetPen(SolidPen(TextColourFor(night_)));
  canvas_.SetBrush(GetCachedBrush(BackgroundColourFor(night_)));
  canvas_.Rectangle({1, height_ - 5, width_ - 1, height_ - 1});
  canvas_.Rectangle(
      {column(middle_ - span_ / 2), height_ - 4, column(middle_ + span_ / 2), height_ - 2});
}

// The cursor point: the first curve's value in large, with the next two on its right, and the
// distance and the time from the start on its left.
void GraphPainter::DrawHeader() {
  const int text_height = metrics_.PanelHeight - 4;
  const Font header_font = GetCachedFont(width_ / 28, text_height, kFontSemibold);
  const Font value_font =
      GetCachedFont(metrics_.LabelFontWidth * 9 / 10, metrics_.FontHeight, kFontSemibold);
  // Indexed by the curve's position: the full height for the first, then the upper and lower
  // halves, which the distance and the time share from the left.
  const PixelRect boxes[] = {{2, 2, width_ - 2, text_height},
                             {2, 1, width_ - 2, text_height / 2 + 1},
                             {2, text_height / 2 + 3, width_ - 2, text_height + 1}};

  for (const Curve& curve : curves_) {
    // A fourth curve has no box. Positions keep their gaps, so if the first series is not chosen
    // the large place stays empty.
    if (curve.position >= std::ssize(boxes)) continue;
    const bool first = curve.position == 0;
    canvas_.SetFont(first ? header_font : value_font);
    Write(curve.kind->Format(cursor_.*curve.kind->Value, units_), boxes[curve.position],
          curve.colour, first ? TextAlign::kCentre : TextAlign::kRight);
  }
  canvas_.SetFont(value_font);
  Write(FormatDistance(cursor_.CumulativeDistance, units_), boxes[1], TextColourFor(night_),
        TextAlign::kLeft);
  // Taken between the two points, so the time is shown also when the axis is distance.
  Write(FormatTimeSpan(DaysBetween(*track_.First(), cursor_)), boxes[2], TextColourFor(night_),
        TextAlign::kLeft);
}

void GraphPainter::DrawUpright(int column, const Pen& pen) {
  canvas_.SetPen(pen);
  DrawLine(canvas_, column, plot_.top, column, plot_.bottom);
}

void GraphPainter::Write(std::wstring_view text, const PixelRect& box, Colour colour,
                         TextAlign align) {
  DrawTextBlock(text, box, canvas_, std::nullopt, colour, align);
}

}  // namespace wexa
