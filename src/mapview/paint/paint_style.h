#pragma once

#include "mapview/paint/palette.h"

namespace wexa {

class MapView;

// The colours, pens, brushes and fonts of one paint.
struct PaintStyle {
  PaintStyle(const MapView& view, int client_width);

  bool Night;
  Colour BackgroundColour = BackgroundColourFor(Night);
  Colour TextColour = TextColourFor(Night);
  // Tells what the view follows: red for a fix, grey without one, green for a replay or a pan.
  Colour AccentColour;

  Pen TextPen = SolidPen(TextColour);
  Pen AccentPen = SolidPen(AccentColour);
  Pen GreenPen = SolidPen(kGreen);
  Pen HaloPen = SolidPen(BackgroundColour, 3);  // under a line, sets it off from the map
  Pen GridPen = DashedPen(Night ? Colour{96, 96, 96} : kLightGrey);
  Pen RoutePen;

  Brush BackgroundBrush = GetCachedBrush(BackgroundColour);
  Brush TextBrush = GetCachedBrush(TextColour);
  Brush AccentBrush = GetCachedBrush(AccentColour);

  Font LabelFont;
  Font PointLabelFont;
  Font PanelFont;
};

}  // namespace wexa
