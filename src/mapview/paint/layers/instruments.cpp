/*
 * Draws the activity icons, the compass and the scale bar. Each method works out two places, swaps
 * them when the marker is near, and then hands TakesOtherPlace the boxes that the drawing would
 * cover. A box must therefore match what is drawn, and the bottom places leave BandRoom free for
 * the altitude band.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "core/text/format.h"
#include "mapview/paint/map_painter.h"

// These stand along the top of the map, and move to its bottom when the marker comes their way, or
// when a point's icon, label or marker stands in their place and none in the other.
namespace wexa {

void MapPainter::DrawActivityIcons() {
  ActivityIcons& icons = view_.Painting.Activities;
  const int side = icons.ActivityImages.Side();
  const int middle = area_.right / 2;
  const int margin = 2 * metrics_.Factor;
  int y = area_.top + 2;
  int other = area_.bottom - BandRoom() - side - 3;
  if (IsMarkerWithin(metrics_.MarkerSize + side + 7)) std::swap(y, other);
  // Both icons' places, taken whether they show an icon or not: they change between paints.
  const auto places = [&](int top) {
    return PixelRect{middle - margin - side, top, middle + margin + side, top + side};
  };
  if (TakesOtherPlace(places(y), places(other))) y = other;
  // Draw copies the pixels under the icons, so the map beneath must be finished by now. With a
  // middle of 120, a margin of 2 and a side of 16, the corners lie at 102 and 122.
  icons.Draw(canvas_, {middle - margin - side, y}, {middle + margin, y},
             view_.Maps.AnyMapLoading());
}

void MapPainter::DrawCompass() {
  const int radius = metrics_.CompassRadius;
  const int text_height = metrics_.FontHeight;
  // A turning or panned view shows where north is and the map's rotation; otherwise the compass
  // shows the course.
  const bool shows_north =
      view_.DisplayFlags.Has(DisplayTurningView) || view_.ViewState.Has(ViewPanning);
  const std::wstring figure = Sprintf(L"%d", shows_north ? rotation_ : shown_.course);

  const int x = area_.right - radius - 5;
  PixelPoint centre = {x, area_.top + radius + 5};
  PixelPoint other = {x, area_.bottom - BandRoom() - radius - text_height - 3};
  if (IsMarkerWithin(2 * radius + text_height + metrics_.MarkerSize + 7)) std::swap(centre, other);
  if (TakesOtherPlace(CompassBox(centre, figure), CompassBox(other, figure))) centre = other;

  if (shows_north) {
    // The needle turns against the map: a rotation of 30 puts north at -30 on the screen.
    DrawNorthNeedle(canvas_, centre, radius, -rotation_, AccentShape(), style_.BackgroundBrush);
  } else {
    DrawArrow(canvas_, centre, radius, shown_.course, AccentShape());
  }
  const int text_top = centre.y + radius;
  DrawHaloText(figure,
               {area_.right - 2 * radius - 10, text_top, area_.right, text_top + text_height},
               style_.LabelFont, style_.AccentColour);
}

PixelRect MapPainter::CompassBox(PixelPoint centre, std::wstring_view figure) {
  const int radius = metrics_.CompassRadius;
  // The measured width depends on the canvas's font, so it must be the one the figure is drawn in.
  canvas_.SetFont(style_.LabelFont);
  // With a radius of 15 and a figure 40 wide, the half figure is 21 and sets the sides, 22 from
  // the centre on each.
  const int half_figure = canvas_.MeasureText(figure).width / 2 + 1;
  return {std::min(centre.x - radius, centre.x - half_figure) - 1, centre.y - radius - 1,
          std::max(centre.x + radius + 1, centre.x + half_figure) + 1,
          centre.y + radius + metrics_.FontHeight};
}

void MapPainter::DrawScaleBar() {
  const int text_height = metrics_.FontHeight;
  int top = area_.top + 2;
  int other = area_.bottom - text_height - 10;
  // The band's upper scale stands above the band.
  if (BandRoom() > 0) other -= BandRoom() + text_height;
  if (IsMarkerWithin(metrics_.MarkerSize + text_height + 14)) std::swap(top, other);
  if (TakesOtherPlace(ScaleBarBox(top), ScaleBarBox(other))) top = other;

  const int left = area_.left + 5;
  DrawHaloText(view_.ScaleBarPoint.Label, {left, top, area_.right - 5, top + text_height},
               style_.LabelFont, style_.TextColour, TextAlign::kLeft);
  canvas_.SetPen(style_.TextPen);
  canvas_.SetBrush(style_.BackgroundBrush);
  canvas_.Rectangle(PixelRect::At({left, top + text_height + 2}, {view_.ScaleBarPoint.Pixels, 5}));
}

PixelRect MapPainter::ScaleBarBox(int top) {
  canvas_.SetFont(style_.LabelFont);
  const int width =
      std::max(canvas_.MeasureText(view_.ScaleBarPoint.Label).width, view_.ScaleBarPoint.Pixels);
  // The label, a gap of 2 and the bar of 5 make FontHeight + 7, so a change to the bar's height or
  // gap in DrawScaleBar must be made here too.
  return PixelRect::At({area_.left + 5, top}, {width, metrics_.FontHeight + 7}).Grown(1);
}

}  // namespace wexa
