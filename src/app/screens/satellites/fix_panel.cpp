#include "app/screens/satellites/fix_panel.h"

#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/label_value_cells.h"
#include "core/geo/utm.h"
#include "core/no_value.h"
#include "core/text/format.h"
#include "core/units/coordinate_text.h"
#include "core/units/units.h"
#include "gps/sky_palette.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

struct Cell {
  std::wstring_view label;
  std::wstring value;
};

// Lines of cells, from the top of a canvas down.
struct CellWriter {
  void WritePairs(std::initializer_list<Cell> cells) {
    for (const Cell& cell : cells) {
      DrawLabelValuePair(canvas, canvas.Size().width, position, cell.label, cell.value, colour);
    }
  }

  void Write(std::initializer_list<Cell> cells, std::span<const int> columns) {
    for (const Cell& cell : cells) {
      DrawLabelValueCell(canvas, canvas.Size().width, position, cell.label, cell.value, colour,
                         columns);
    }
  }

  Canvas& canvas;
  Colour colour;
  CellPosition position;
};

constexpr int kUtmColumns[] = {40, 40, 20};

LatLon LastPosition(const GpsFix& fix) {
  if (fix.Time == 0) return {kAbsentCoordinate, kAbsentCoordinate};
  return {fix.Latitude, fix.Longitude};
}

void WriteUtm(CellWriter& writer, LatLon position) {
  UtmPosition utm = LatLonToUtm(position.Latitude, position.Longitude);
  if (utm.Zone <= -NoValue) {
    utm.Zone = LatLonToUtm(0, MainMapView->Transform.CentreLongitudeDegrees).Zone;
  }
  constexpr auto kFormat = CoordinateFormat::kUtm;
  writer.Write({{L"X:", FormatCoordinate(utm.Easting, CoordinateAxis::kLongitude, kFormat)},
                {L"Y:", FormatCoordinate(utm.Northing, CoordinateAxis::kLatitude, kFormat)},
                {L"Z:", Sprintf(L"%d", utm.Zone)}},
               kUtmColumns);
}

void WritePosition(CellWriter& writer, LatLon position, CoordinateFormat format) {
  if (format == CoordinateFormat::kUtm) return WriteUtm(writer, position);
  writer.WritePairs(
      {{L"Lat:", FormatCoordinate(position.Latitude, CoordinateAxis::kLatitude, format)},
       {L"Lon:", FormatCoordinate(position.Longitude, CoordinateAxis::kLongitude, format)}});
}

}  // namespace

void DrawFixPanel(Canvas& canvas, const NmeaState& receiver, int view_heading) {
  const MapView& view = *MainMapView;
  const auto palette = SkyPalette::Choose(view.DisplayFlags.Has(DisplayNight),
                                          receiver.NmeaFlags.Has(PositionValid));
  canvas.Clear(palette.paper);
  canvas.SetFont(NormalFont);

  const GpsFix& fix = receiver.CurrentFix;
  CellWriter writer{canvas, palette.marker};
  WritePosition(writer, LastPosition(fix), view.GetCoordinateFormat());
  writer.WritePairs({{L"Speed:", FormatSpeed(fix.Speed, view.GetUnits(), true)},
                     {L"Signal:", FormatDecibel(fix.Signal)},
                     {L"Altitude:", FormatAltitude(fix.Altitude, view.GetUnits())},
                     {L"DOP:", Sprintf(L"%0.1f", receiver.Dop)},
                     {L"Time:", Sprintf(L"%s", receiver.UtcTimeText)},
                     {L"Course:", Sprintf(L"%d / %d", fix.Course, view_heading)}});
}

}  // namespace wexa
