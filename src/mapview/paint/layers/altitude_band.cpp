#include <array>
#include <cstdint>

#include "mapview/paint/altitude_range.h"
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

constexpr Colour kBandColour{96, 96, 255};
constexpr int kBandMargin = 5;  // below the lower scale

}  // namespace

void MapPainter::DrawAltitudeBand() {
  const AltitudeRange range = AltitudeRangeOf(view_.LiveTrack(), units_);
  const float scales[] = {range.Highest, range.Lowest};
  for (const float altitude : scales) {
    const int y = BandRow(altitude, range);
    const std::array<PixelPoint, 2> line = {{{area_.right + 1, y}, {area_.left - 1, y}}};
    DrawHaloPolyline(canvas_, line, style_.HaloPen, SolidPen(kBandColour));
  }
  if (view_.Tracks.LiveDistance > 0) DrawProfileWithCursors(range);

  // These come last, since a climb starts right where the lower one stands.
  for (const float altitude : scales) {
    const int y = BandRow(altitude, range);
    DrawHaloText(FormatAltitude(altitude, units_),
                 {area_.left + 5, y - metrics_.FontHeight - 6,
                  area_.left + 10 * metrics_.LabelFontWidth, y - 1},
                 style_.LabelFont, kBandColour, TextAlign::kLeft);
  }
}

void MapPainter::DrawProfileWithCursors(const AltitudeRange& range) {
  const TrackLayer& track = view_.LiveTrack();
  DrawProfileGraph({track.First(), track.Last()}, range, style_.HaloPen, SolidPen(kBandColour));
  if (track.ReplayCursor) {
    const auto [x, y] = BandPosition(*track.ReplayCursor, range);
    canvas_.SetPen(style_.AccentPen);
    DrawLine(canvas_, x - 5, y, x + 6, y);
    DrawLine(canvas_, x, y + 5, x, y - 6);
  }
  if (track.SelectionCursor) {
    canvas_.SetPen(style_.GreenPen);
    DrawSaltire(canvas_, BandPosition(*track.SelectionCursor, range), 3);
  }
  if (const auto section = view_.SelectedSection()) {
    DrawProfileGraph(*section, range, kNoPen, style_.RoutePen);
  }
}

// One vertex a column, at the mean altitude of the points that fall into it. The paint has just
// summed the track, so the points are found by their Index.
void MapPainter::DrawProfileGraph(TrackSection section, const AltitudeRange& range, const Pen& halo,
                                  const Pen& pen) {
  PolylineBuffer& line = view_.Painting.Polyline;
  const std::vector<SummedPoint>& points = view_.LiveTrack().SummedPoints();
  const auto first = static_cast<std::size_t>(section.First->Index);
  const auto last = static_cast<std::size_t>(section.Last->Index);
  if (last >= points.size() || !EnsurePointBuffer(line, area_.Width())) return;
  const bool join = view_.ModeFlags.Has(ModeJoinFarPoints);

  std::int64_t sum = 0;
  int count = 0;
  int column = BandColumn(points[first].CumulativeDistance);
  for (std::size_t i = first; i <= last; ++i) {
    sum += ScreenRounding(points[i].Altitude);
    ++count;
    const bool segment_ends = i == last || (!join && points[i].GapAfter);
    const int next_column =
        i + 1 < points.size() ? BandColumn(points[i + 1].CumulativeDistance) : column;
    if (segment_ends || next_column != column) {
      const std::int64_t mean = sum / count;
      line.push_back({column, BandRow(static_cast<float>(mean), range)});
      sum = count = 0;
      column = next_column;
    }
    if (segment_ends) {
      DrawHaloPolyline(canvas_, line, halo, pen);
      line.clear();
    }
  }
}

PixelPoint MapPainter::BandPosition(const TrackPoint& point, const AltitudeRange& range) const {
  return {BandColumn(point.CumulativeDistance), BandRow(point.Altitude, range)};
}

int MapPainter::BandColumn(float km) const {
  const float share = km / view_.Tracks.LiveDistance;
  const int last = area_.Width() - 1;
  return area_.left + (share < 1 ? static_cast<int>(share * static_cast<float>(last)) : last);
}

int MapPainter::BandRow(float altitude, const AltitudeRange& range) const {
  const float height = (altitude - range.Lowest) * static_cast<float>(metrics_.ProfileHeight) /
                       (range.Highest - range.Lowest);
  return area_.bottom - kBandMargin - ScreenRounding(height);
}

}  // namespace wexa
