/*
 * Draws the points' icons and markers and records the room they take. The icons are drawn early
 * and the markers late in a frame, so the markers' places are recorded in a pass of their own.
 * Both passes add to the painter's list of taken boxes, which IsFree searches.
 */
#include <utility>

#include "mapview/paint/colour_table.h"
#include "mapview/paint/map_painter.h"

namespace wexa {

// Only a point that hides both its group and its name gets a box. Row 0 of the icon table counts
// as no icon, and a row past its end is turned away, so a caller that gets a box may index the
// table.
std::optional<PixelRect> MapPainter::IconBox(const Point& point) const {
  constexpr int kGap = 3;  // between the icon and its point
  const bool icon_only = point.Flags.Has(PointHideGroup) && point.Flags.Has(PointHideName);
  const int row = point.IconIndex;
  if (!icon_only || row <= 0 ||
      std::cmp_greater_equal(row, view_.Points.Icons.PointIconTable.size()))
    return std::nullopt;
  const int side = metrics_.IconSize;
  // With a side of 16, a point at row 15 would put the icon at row -4; if the map starts at row 0,
  // it goes to row 18 instead.
  const int above = point.ScreenY - kGap - side;
  return PixelRect::At({point.ScreenX - side / 2, above < area_.top ? point.ScreenY + kGap : above},
                       {side, side});
}

void MapPainter::DrawPointIcons() {
  const PointIcons& icons = view_.Points.Icons;
  for (const Point* point : view_.Points.VisiblePointsList) {
    if (const std::optional<PixelRect> box = IconBox(*point)) {
      canvas_.DrawImage(icons.PointIconImages, icons.PointIconTable[point->IconIndex].Image,
                        {box->left, box->top});
      taken_.push_back(*box);
    }
  }
}

void MapPainter::TakeMarkerPlaces() {
  for (const Point* point : view_.Points.VisiblePointsList) {
    // The GPS cross with its halo, or a point's circle and saltire.
    const int reach =
        point == view_.Points.Gps ? metrics_.MarkerSize + 2 : metrics_.PointRadius + 1;
    // An arm of the cross ends at its size plus 1 and the halo adds a pixel, hence 2; a saltire
    // ends at its radius plus 1.
    taken_.push_back(CircleBox(ScreenPositionOf(*point), reach));
  }
}

void MapPainter::DrawPointMarkers() {
  canvas_.SetBrush(style_.BackgroundBrush);
  for (const Point* point : view_.Points.VisiblePointsList) {
    // The GPS point counts too. Paint weighs this count against the time spent to set the next
    // draw rate.
    ++point_work_.markers;
    const PixelPoint position = ScreenPositionOf(*point);
    // A point without a fix is grey, whatever its own colour.
    const Colour colour = point->Flags.Has(PointNoFix) ? kGrey : ColourOf(point->ColourIndex);
    if (point == view_.Points.Gps) {
      DrawCross(canvas_, position, metrics_.MarkerSize, CrossKind::kDiagonal,
                {SolidPen(colour), GetCachedBrush(colour), style_.HaloPen});
    } else {
      canvas_.SetPen(SolidPen(colour));
      canvas_.Ellipse(CircleBox(position, metrics_.PointRadius / 2));
      DrawSaltire(canvas_, position, metrics_.PointRadius);
    }
  }
}

}  // namespace wexa
