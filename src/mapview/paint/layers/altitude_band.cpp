#include <algorithm>
#include <array>
#include <cstdint>

#include "mapview/paint/altitude_range.h"
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

constexpr Colour kBandColour{96, 96, 255};
constexpr int kBandMargin = 5;  // below the lower scale

// The band spans the map area's width for the whole track.
inline int ColumnOf(float km, float total_km, const PixelRect& area) {
  const float share = km / total_km;
  const int last = area.Width() - 1;
  return area.left + (share < 1 ? static_cast<int>(share * static_cast<float>(last)) : last);
}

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
// summed the track, so the points are found by their Index; a column's points are found by halving,
// since the columns follow the distance.
void MapPainter::DrawProfileGraph(TrackSection section, const AltitudeRange& range, const Pen& halo,
                                  const Pen& pen) {
  PolylineBuffer& line = view_.Painting.Polyline;
  const TrackLayer& track = view_.LiveTrack();
  const std::vector<SummedPoint>& points = track.SummedPoints();
  const auto first = static_cast<std::size_t>(section.First->Index);
  const auto last = static_cast<std::size_t>(section.Last->Index);
  if (last >= points.size() || !EnsurePointBuffer(line, area_.Width())) return;
  const bool join = view_.ModeFlags.Has(ModeJoinFarPoints);
  const float total = view_.Tracks.LiveDistance;
  const auto column_of = [&](std::size_t i) {
    return ColumnOf(points[i].CumulativeDistance, total, area_);
  };
  const auto rounded_altitudes = [&](std::size_t from, std::size_t to) {
    return points[to].RoundedAltitudes - (from > 0 ? points[from - 1].RoundedAltitudes : 0);
  };

  for (std::size_t start = first; start <= last;) {
    std::size_t end = last;
    if (!join) {
      const auto gap = std::ranges::lower_bound(track.SummedGaps(), start);
      if (gap != track.SummedGaps().end() && *gap < end) end = *gap;
    }
    for (std::size_t from = start; from <= end;) {
      const int column = column_of(from);
      std::size_t to = from;  // the last point of the column
      for (std::size_t beyond = end + 1; beyond - to > 1;) {
        const std::size_t middle = to + (beyond - to) / 2;
        (column_of(middle) == column ? to : beyond) = middle;
      }
      const std::int64_t mean =
          rounded_altitudes(from, to) / static_cast<std::int64_t>(to - from + 1);
      line.push_back({column, BandRow(static_cast<float>(mean), range)});
      from = to + 1;
    }
    DrawHaloPolyline(canvas_, line, halo, pen);
    line.clear();
    start = end + 1;
  }
}

PixelPoint MapPainter::BandPosition(const TrackPoint& point, const AltitudeRange& range) const {
  return {BandColumn(point.CumulativeDistance), BandRow(point.Altitude, range)};
}

int MapPainter::BandColumn(float km) const {
  return ColumnOf(km, view_.Tracks.LiveDistance, area_);
}

int MapPainter::BandRow(float altitude, const AltitudeRange& range) const {
  const float height = (altitude - range.Lowest) * static_cast<float>(metrics_.ProfileHeight) /
                       (range.Highest - range.Lowest);
  return area_.bottom - kBandMargin - ScreenRounding(height);
}

}  // namespace wexa
