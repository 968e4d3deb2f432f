#include "core/text/format.h"
#include "mapview/paint/map_painter.h"

// These stand along the top of the map, and move to its bottom when the marker comes their way.
namespace wexa {

void MapPainter::DrawActivityIcons() {
  ActivityIcons& icons = view_.Painting.Activities;
  const int side = icons.ActivityImages.Side();
  const int y = IsMarkerWithin(metrics_.MarkerSize + side + 7)
                    ? area_.bottom - BandRoom() - side - 3
                    : area_.top + 2;
  const int middle = area_.right / 2;
  const int margin = 2 * metrics_.Factor;
  icons.Draw(canvas_, {middle - margin - side, y}, {middle + margin, y},
             view_.Maps.AnyMapLoading());
}

void MapPainter::DrawCompass() {
  const int radius = metrics_.CompassRadius;
  const int text_height = metrics_.FontHeight;
  const PixelPoint centre = {area_.right - radius - 5,
                             IsMarkerWithin(2 * radius + text_height + metrics_.MarkerSize + 7)
                                 ? area_.bottom - BandRoom() - radius - text_height - 3
                                 : area_.top + radius + 5};

  const bool shows_north =
      view_.DisplayFlags.Has(DisplayTurningView) || view_.ViewState.Has(ViewPanning);
  if (shows_north) {
    DrawNorthNeedle(canvas_, centre, radius, -rotation_, AccentShape(), style_.BackgroundBrush);
  } else {
    DrawArrow(canvas_, centre, radius, shown_.course, AccentShape());
  }
  const int text_top = centre.y + radius;
  DrawHaloText(Sprintf(L"%d", shows_north ? rotation_ : shown_.course),
               {area_.right - 2 * radius - 10, text_top, area_.right, text_top + text_height},
               style_.LabelFont, style_.AccentColour);
}

void MapPainter::DrawScaleBar() {
  const int text_height = metrics_.FontHeight;
  int top = area_.top + 2;
  if (IsMarkerWithin(metrics_.MarkerSize + text_height + 14)) {
    top = area_.bottom - text_height - 10;
    // The band's upper scale stands above the band.
    if (BandRoom() > 0) top -= BandRoom() + text_height;
  }
  const int left = area_.left + 5;
  DrawHaloText(view_.ScaleBarPoint.Label, {left, top, area_.right - 5, top + text_height},
               style_.LabelFont, style_.TextColour, TextAlign::kLeft);
  canvas_.SetPen(style_.TextPen);
  canvas_.SetBrush(style_.BackgroundBrush);
  canvas_.Rectangle(PixelRect::At({left, top + text_height + 2}, {view_.ScaleBarPoint.Pixels, 5}));
}

}  // namespace wexa
