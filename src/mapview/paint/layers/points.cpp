#include <utility>

#include "mapview/paint/colour_table.h"
#include "mapview/paint/map_painter.h"

namespace wexa {

void MapPainter::DrawPointIcons() {
  constexpr int kGap = 3;  // between the icon and its point
  const PointIcons& icons = view_.Points.Icons;
  const int side = metrics_.IconSize;
  for (const Point* point : view_.Points.VisiblePointsList) {
    const bool icon_only = point->Flags.Has(PointHideGroup) && point->Flags.Has(PointHideName);
    const int row = point->IconIndex;
    if (!icon_only || row <= 0 || std::cmp_greater_equal(row, icons.PointIconTable.size()))
      continue;

    const int above = point->ScreenY - kGap - side;
    canvas_.DrawImage(
        icons.PointIconImages, icons.PointIconTable[row].Image,
        {point->ScreenX - side / 2, above < area_.top ? point->ScreenY + kGap : above});
  }
}

void MapPainter::DrawPointMarkers() {
  canvas_.SetBrush(style_.BackgroundBrush);
  for (const Point* point : view_.Points.VisiblePointsList) {
    ++point_work_.markers;
    const PixelPoint position = ScreenPositionOf(*point);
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
