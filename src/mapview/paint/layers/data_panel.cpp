/*
 * Draws the panel along the window's bottom, with text between a battery gauge on the left and a
 * reception gauge on the right, and the status box in the window's middle. DrawPanel clears the
 * strip before the other parts paint on it, and the text's side limits come from the gauges'
 * widths.
 */
#include <algorithm>

#include "core/device/status.h"
#include "mapview/paint/colour_table.h"
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

std::wstring PositionText(const MapView& view) {
  const CoordinateFormat format = view.GetCoordinateFormat();
  // The view's centre counts here, since it may be away from the GPS point.
  if (view.ViewState.Has(ViewPanning) || view.ViewState.Has(ViewReplay)) {
    return FormatPosition(view.Transform.CentreLatitudeDegrees,
                          view.Transform.CentreLongitudeDegrees, format);
  }
  const Point& gps = *view.Points.Gps;
  if (!gps.Flags.Has(PointPositionSet)) return L"?-?";
  return FormatPosition(gps.Latitude, gps.Longitude, format);
}

std::wstring ClockText(DayStamp time) {
  return time > 0 ? FormatTimeSpan(time, ClockMode::kTimeAndDayOffset) : L"?";
}

std::wstring ElapsedText(std::optional<double> days) { return days ? FormatTimeSpan(*days) : L"?"; }

}  // namespace

void MapPainter::DrawPanel() {
  PixelRect panel = client_;
  panel.top = panel.bottom - metrics_.PanelHeight;
  canvas_.SetPen(style_.TextPen);
  canvas_.SetBrush(style_.BackgroundBrush);
  // Wider than the window, so that the side outlines fall outside it.
  canvas_.Rectangle({panel.left - 1, panel.top, panel.right + 2, panel.bottom});

  DrawPanelText(panel);
  // A panned view shows no reception, though the text still leaves its room free.
  if (!view_.ViewState.Has(ViewPanning)) DrawReceptionGauge(panel);
  DrawBatteryGauge(panel);
}

void MapPainter::DrawPanelText(const PixelRect& panel) {
  canvas_.SetFont(style_.PanelFont);
  canvas_.SetTextColour(style_.AccentColour);
  const auto write = [&](const std::wstring& text, int left, int right, TextAlign align) {
    canvas_.DrawText(text, {left, panel.top, right, panel.bottom}, align);
  };

  const int left = panel.left + metrics_.BatteryWidth;
  const int right = panel.right - metrics_.GaugeWidth;
  switch (view_.GetDisplayField(DisplayPanelMode)) {
    case kPanelMotion: {
      const int first_third = panel.left + (right - left) / 3;
      const int second_third = panel.left + 2 * (right - left) / 3;
      write(FormatSpeed(shown_.speed, units_), left + 4, first_third, TextAlign::kLeft);
      write(FormatAltitude(shown_.altitude, units_), first_third, second_third, TextAlign::kCentre);
      write(FormatDistance(shown_.distance, units_), second_third, right - 2, TextAlign::kRight);
      break;
    }
    case kPanelTimes:
      // Both texts share one box, and their alignment keeps them at opposite ends.
      write(ClockText(shown_.time), left + 4, right - 4, TextAlign::kLeft);
      write(ElapsedText(shown_.elapsed), left + 4, right - 4, TextAlign::kRight);
      break;
    default: write(PositionText(view_), left + 2, right - 2, TextAlign::kCentre);
  }
}

// Five bars, the widest on top, lit from 33 dB to 41 dB.
void MapPainter::DrawReceptionGauge(const PixelRect& panel) {
  constexpr int kBars = 5;
  // Each bar stands for 2 dB. At 37 dB the level is 3, so the rows whose kBars - row is 3 or less
  // are lit, which are the lowest three.
  const float level = (shown_.signal - 31) / 2;
  const int left = panel.right - metrics_.GaugeWidth - 2;
  const int pitch = (panel.Height() - 4) / kBars;
  canvas_.SetPen(style_.AccentPen);
  for (int row = 0; row < kBars; ++row) {
    const int top = panel.top + 3 + row * pitch;
    const bool lit = level >= static_cast<float>(kBars - row);
    canvas_.SetBrush(lit ? style_.AccentBrush : style_.BackgroundBrush);
    canvas_.Rectangle(
        {left + row * (metrics_.GaugeWidth / kBars), top, panel.right - 2, top + pitch - 1});
  }

  // With the port closed, a red X goes over the bars, so it is drawn after them.
  if (view_.ViewState.Has(ViewPortOpen)) return;
  const int radius = metrics_.GaugeWidth / 2;
  canvas_.SetPen(SolidPen(kRed, 2));
  DrawSaltire(canvas_, {left + radius, panel.Centre().y}, radius);
}

void MapPainter::DrawBatteryGauge(const PixelRect& panel) {
  const BatteryStatus battery = GetBatteryStatus();
  const Colour colour =
      ColourTable[battery.on_external_power ? kExternalPowerColourIndex : kGpsPointColourIndex];
  const PixelRect box = {panel.left + 1, panel.top + 3, panel.left + metrics_.BatteryWidth + 2,
                         panel.bottom - 3};
  const int shoulder = metrics_.BatteryWidth / 3;
  canvas_.SetPen(SolidPen(colour));
  canvas_.SetBrush(style_.BackgroundBrush);
  canvas_.Rectangle({box.left, box.top + 1, box.right, box.bottom});
  // The short line on top makes the battery's cap, which is why the body starts a pixel lower.
  DrawLine(canvas_, box.left + shoulder, box.top, box.right - shoulder, box.top);

  // For a box 22 high, 50 percent gives 10 and 100 percent gives 20. The fill adds one row, so a
  // line stays at 0 percent and a full charge just reaches the body's top.
  const int charge = (box.Height() - 2) * battery.percent / 100;
  canvas_.Fill({box.left, box.bottom - charge - 1, box.right, box.bottom}, colour);
}

void MapPainter::DrawStatusBox(std::wstring_view text) {
  const int lines = 1 + static_cast<int>(std::ranges::count(text, L'\n'));
  // Half a panel height up for each line centres the block: with a height of 20, three lines start
  // 30 above the middle.
  const int top = client_.Centre().y - metrics_.PanelHeight / 2 * lines;
  const bool urgent = text.starts_with(L"Alert:") || text.starts_with(L"Alarm");

  Canvas canvas = canvas_;
  canvas.SetFont(style_.PanelFont);
  canvas.SetTextColour(urgent ? kRed : kBlue);
  canvas.SetTextBackground(style_.BackgroundColour);
  PixelRect row = {client_.left, top, client_.right, top + metrics_.PanelHeight};
  for (int line = 0; line < lines; ++line) {
    // On the last line find gives npos, which is cut to the text's length. The remove_prefix below
    // must not go past the end either.
    const std::size_t end = std::min(text.find(L'\n'), text.size());
    canvas.DrawText(text.substr(0, end), row, TextAlign::kCentre);
    text.remove_prefix(std::min(end + 1, text.size()));
    row = row.Moved(0, metrics_.PanelHeight);
  }
}

}  // namespace wexa
