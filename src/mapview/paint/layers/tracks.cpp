#include "mapview/paint/colour_table.h"
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

// Gathers the visible nodes from `first` up to `last` into runs of one style that neither cross a
// gap nor leave the view, and hands each run's style to `draw` with the run in `line`.
template <typename Draw>
void ForEachRun(const TrackPoint* first, const TrackPoint& last, bool join_far_points,
                PolylineBuffer& line, Draw draw) {
  ColourWord style = 0;
  for (const TrackPoint* node = first; node; node = node->VisibleNext) {
    const PixelPoint position = {node->ScreenX, node->ScreenY};
    if (line.empty()) style = node->Style;
    line.push_back(position);

    const bool is_last = node->Index >= last.Index;
    const bool breaks = is_last || !node->VisibleNext || node->VisibleNext != node->DisplayNext ||
                        !ContinuesAfter(*node, join_far_points);
    if (!breaks && node->Style == style) continue;
    draw(style);
    line.clear();
    if (is_last) return;
    if (breaks) continue;
    // The line goes on from here in the new style.
    style = node->Style;
    line.push_back(position);
  }
}

// The same, for a whole layer as its placed visible list holds it.
template <typename Draw>
void ForEachRun(std::span<const VisibleNode> nodes, std::size_t display_count, bool join_far_points,
                PolylineBuffer& line, Draw draw) {
  ColourWord style = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const VisibleNode& node = nodes[i];
    if (line.empty()) style = node.style;
    line.push_back(node.screen);

    const bool is_last = node.display_index + 1 == display_count;
    const bool next_is_visible =
        i + 1 < nodes.size() && nodes[i + 1].display_index == node.display_index + 1;
    const bool breaks = is_last || !next_is_visible || (!join_far_points && node.gap_after);
    if (!breaks && node.style == style) continue;
    draw(style);
    line.clear();
    if (is_last) return;
    if (breaks) continue;
    style = node.style;
    line.push_back(node.screen);
  }
}

}  // namespace

// The live track is solid and outlined. The thin lines of the other layers are dashed.
void MapPainter::DrawTrackLayer(int layer) {
  const TrackLayer& track = view_.Tracks.Layers[layer];
  PolylineBuffer& line = view_.Painting.Polyline;
  if (track.IsEmpty() || !EnsurePointBuffer(line, track.Count())) return;

  const auto draw = [&](ColourWord style) {
    const int width = LineWidthOf(style);
    const bool live = layer == kLiveLayer;
    DrawHaloPolyline(
        canvas_, line, live ? SolidPen(style_.BackgroundColour, width + 2) : kNoPen,
        live || width > 1 ? SolidPen(ColourOf(style), width) : DashedPen(ColourOf(style)));
  };
  const bool join = view_.ModeFlags.Has(ModeJoinFarPoints);
  if (const std::span<const VisibleNode> nodes = track.PlacedVisibleNodes(); !nodes.empty()) {
    ForEachRun(nodes, track.DisplayNodeCount(), join, line, draw);
  } else {
    ForEachRun(track.TrackVisibleList(), *track.Last(), join, line, draw);
  }
}

void MapPainter::DrawTrackSection(TrackSection section, const Pen& pen) {
  const TrackLayer& track = view_.LiveTrack();
  PolylineBuffer& line = view_.Painting.Polyline;
  if (!EnsurePointBuffer(line, track.Count())) return;

  const TrackPoint* first = track.TrackVisibleList();
  while (first && first->Index < section.First->Index) first = first->VisibleNext;
  canvas_.SetPen(pen);
  ForEachRun(first, *section.Last, view_.ModeFlags.Has(ModeJoinFarPoints), line,
             [&](ColourWord) { canvas_.Polyline(line); });
}

}  // namespace wexa
