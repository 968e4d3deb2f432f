#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

// An X that is open in the middle, with the pen of the canvas.
void DrawOpenSaltire(Canvas& canvas, PixelPoint centre, int size) {
  const auto [x, y] = centre;
  const int outer = size / 2;
  const int inner = size / 5;
  for (const int down : {1, -1}) {
    DrawLine(canvas, x - outer, y - down * outer, x - inner + 1, y - down * (inner - 1));
    DrawLine(canvas, x + inner, y + down * inner, x + outer + 1, y + down * (outer + 1));
  }
}

// Distance, and time when both ends have one, along the track.
std::wstring SectionText(const TrackLayer& track, const TrackSection& section, Units units) {
  const float km = track.KmTo(*section.Last) - track.KmTo(*section.First);
  std::wstring text = FormatDistance(km, units);
  if (km > 0 && section.First->Time != 0 && section.Last->Time != 0) {
    text += L"/" + FormatTimeSpan(track.DaysTo(*section.Last) - track.DaysTo(*section.First));
  }
  return text;
}

}  // namespace

void MapPainter::DrawCentreCross() {
  DrawCross(canvas_, area_.Centre(), metrics_.MarkerSize, CrossKind::kUpright, AccentShape());
}

// What the alarm watches, whether or not the selection cursor marks the anchor.
void MapPainter::DrawDriftCircle() {
  const DriftAlarm& alarm = view_.Alerts.Drift;
  const PixelPoint centre =
      projector_.ToScreen(projector_.OffsetOf(PositionOf(alarm.Anchor), alarm.Anchor.CosLat));
  const int radius = ScreenRounding(alarm.Threshold / kKmPerHalfTurnF * projector_.Scale);
  canvas_.SetPen(DashedPen(kRed));
  canvas_.SetBrush(kNoBrush);
  canvas_.Ellipse(CircleBox(centre, radius));
}

void MapPainter::DrawSelectionCursor() {
  const PixelPoint cursor = projector_.ToScreen(view_.Tracks.SelectionOffset);
  const PixelPoint centre = area_.Centre();
  for (const Pen& pen : {style_.HaloPen, style_.GreenPen}) {
    canvas_.SetPen(pen);
    DrawOpenSaltire(canvas_, cursor, metrics_.MarkerSize);
  }

  const std::optional<TrackSection> section = view_.SelectedSection();
  if (section) {
    DrawTrackSection(*section, style_.RoutePen);
  } else {
    canvas_.SetPen(style_.RoutePen);
    canvas_.Line(cursor, centre);
  }

  // The text keeps to the side of the centre that the section leaves free.
  const int top = section && cursor.y < centre.y
                      ? centre.y + metrics_.MarkerSize
                      : centre.y - metrics_.MarkerSize - metrics_.FontHeight - 5;
  DrawHaloText(section ? SectionText(view_.LiveTrack(), *section, units_)
                       : FormatDistance(view_.Tracks.SelectionDistance, units_),
               {area_.left, top, area_.right, top + metrics_.FontHeight}, style_.LabelFont, kGreen);
}

}  // namespace wexa
