/*
 * Draws a point icon in an outlined white square.
 */
#include "app/screens/framework/pickers/icon_cell.h"

#include "mapview/map_view.h"

namespace wexa {

void DrawIconCell(Canvas& canvas, const PixelRect& cell, int icon, Colour outline, bool marked) {
  canvas.SetPen({.colour = outline});
  canvas.SetBrush({kWhite});
  canvas.Rectangle(cell);
  // The second outline lies one pixel inside the first.
  if (marked) canvas.Rectangle(cell.Grown(-1));

  const PointIcons& icons = MainMapView->Points.Icons;
  // An icon number outside the table leaves the square empty.
  if (icon < 0 || icon >= std::ssize(icons.PointIconTable)) return;
  canvas.DrawImage(icons.PointIconImages, icons.PointIconTable[icon].Image,
                   cell.Grown(-2).TopLeft());
}

}  // namespace wexa
