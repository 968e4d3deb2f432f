/*
 * Draws the altitude profile of the live track in a band at the map's bottom. ColumnOf turns
 * distance into a column and BandRow turns altitude into a row; the graph, cursors and selected
 * section share both, so they line up. ForEachProfileRun thins the points and hands each run to a
 * callback in the shared Polyline buffer.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "mapview/paint/altitude_range.h"
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

constexpr Colour kBandColour{96, 96, 255};
constexpr Pen kBandPen = SolidPen(kBandColour);
constexpr int kBandMargin = 5;  // below the lower scale

// The band spans the map area's width for the whole track.
inline int ColumnOf(float km, float total_km, const PixelRect& area) {
  // The total must be above zero. In an area 240 wide, last is 239, so a share of 0.5 gives 119.5,
  // cut to column 119; a share of 1 or more stops at the last column.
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
    DrawHaloPolyline(canvas_, line, style_.HaloPen, kBandPen);
  }
  // A track without length has no columns to spread over, and ColumnOf would divide by zero.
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

// The graph of the whole track changes little from one fix to the next, and is kept.
void MapPainter::DrawProfileWithCursors(const AltitudeRange& range) {
  const TrackLayer& track = view_.LiveTrack();
  TrackPicture& graph = view_.Painting.ProfileLines;
  graph.BeginFrame();
  ForEachProfileRun({track.First(), track.Last()}, range, view_.Painting.ProfileColumns,
                    [&](PolylineBuffer& line) { graph.AddLine(style_.HaloPen, kBandPen, line); });
  graph.Draw(canvas_);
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
  // The section has column ends of its own, so it doesn't overwrite those of the whole profile.
  if (const auto section = view_.SelectedSection()) {
    ForEachProfileRun(*section, range, view_.Painting.SectionColumns, [&](PolylineBuffer& line) {
      DrawHaloPolyline(canvas_, line, kNoPen, style_.RoutePen);
    });
  }
}

// One vertex a column, at the mean altitude of the points that fall into it. The paint has just
// summed the track.
void MapPainter::ForEachProfileRun(TrackSection section, const AltitudeRange& range,
                                   ColumnEnds& ends,
                                   const std::function<void(PolylineBuffer&)>& draw) {
  PolylineBuffer& line = view_.Painting.Polyline;
  const TrackSums& sums = view_.LiveTrack().Sums();
  const std::size_t first = sums.OrdinalOf(*section.First);
  const std::size_t last = sums.OrdinalOf(*section.Last);
  // Draws nothing if the last point lies beyond the summed ones. One vertex a column means that
  // the area's width is room enough.
  if (last >= sums.Count() || !EnsurePointBuffer(line, area_.Width())) return;
  ends.Begin(line.capacity());
  const bool join = view_.ModeFlags.Has(ModeJoinFarPoints);
  const float total = view_.Tracks.LiveDistance;
  const auto column_of = [&](float km) { return ColumnOf(km, total, area_); };
  const auto add = [&](int column, std::int64_t mean) {
    line.push_back({column, BandRow(static_cast<float>(mean), range)});
  };
  // A run ends at the next gap, or at the section's end when gaps are joined. With points 0 to 99
  // and a gap after 40, the runs are 0 to 40 and 41 to 99.
  for (std::size_t start = first; start <= last;) {
    const std::size_t end = join ? last : std::min(last, sums.NextGap(start));
    sums.ForEachColumn(start, end, column_of, add, &ends);
    draw(line);
    // The next run must not continue this line.
    line.clear();
    start = end + 1;
  }
}

PixelPoint MapPainter::BandPosition(const TrackPoint& point, const AltitudeRange& range) const {
  return {BandColumn(view_.LiveTrack().KmTo(point)), BandRow(point.Altitude, range)};
}

int MapPainter::BandColumn(float km) const {
  return ColumnOf(km, view_.Tracks.LiveDistance, area_);
}

int MapPainter::BandRow(float altitude, const AltitudeRange& range) const {
  const float height = (altitude - range.Lowest) * static_cast<float>(metrics_.ProfileHeight) /
                       (range.Highest - range.Lowest);
  // Lowest sits 5 pixels above the area's bottom, and Highest a ProfileHeight above that. For a
  // range of 100 to 300 and a height of 50, altitude 200 gives 25, thus 30 pixels above the
  // bottom.
  return area_.bottom - kBandMargin - ScreenRounding(height);
}

}  // namespace wexa
