#include <algorithm>

#include "mapview/paint/colour_table.h"
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

// Gathers the visible nodes of `drawing`, from the `first` of them up to the point numbered
// `last`, into runs of one style that neither cross a gap nor leave the view, and hands each run's
// style to `draw` with the run in `line`.
template <typename Draw>
void ForEachRun(const TrackDrawing& drawing, std::size_t first, int last, bool join_far_points,
                PolylineBuffer& line, Draw draw) {
  const std::span<const DisplayNode> nodes = drawing.DisplayNodes();
  const std::span<const std::uint32_t> visible = drawing.VisibleNodes();
  ColourWord style = 0;
  for (std::size_t i = first; i < visible.size(); ++i) {
    const DisplayNode& node = nodes[visible[i]];
    if (line.empty()) style = node.style;
    line.push_back(node.screen);

    const bool is_last = node.index >= last;
    const bool next_is_visible = i + 1 < visible.size() && visible[i + 1] == visible[i] + 1;
    const bool breaks = is_last || !next_is_visible || (!join_far_points && node.gap_after);
    if (!breaks && node.style == style) continue;
    draw(style);
    line.clear();
    if (is_last) return;
    if (breaks) continue;
    // The line goes on from here in the new style.
    style = node.style;
    line.push_back(node.screen);
  }
}

}  // namespace

// The live track is drawn last, on top of the others.
void MapPainter::DrawTracks() {
  TrackPicture& picture = view_.Painting.TrackLines;
  picture.BeginFrame();
  for (int layer = kTrackLayerCount - 1; layer >= kLiveLayer; --layer) AddTrackLayer(layer);
  picture.Draw(canvas_);
}

// The live track is solid and outlined. The thin lines of the other layers are dashed.
void MapPainter::AddTrackLayer(int layer) {
  const TrackLayer& track = view_.Tracks.Layers[layer];
  PolylineBuffer& line = view_.Painting.Polyline;
  if (track.IsEmpty() || !EnsurePointBuffer(line, track.Count())) return;

  const auto add = [&](ColourWord style) {
    const int width = LineWidthOf(style);
    const bool live = layer == kLiveLayer;
    view_.Painting.TrackLines.AddLine(
        live ? SolidPen(style_.BackgroundColour, width + 2) : kNoPen,
        live || width > 1 ? SolidPen(ColourOf(style), width) : DashedPen(ColourOf(style)), line);
  };
  ForEachRun(track.Drawing(), 0, track.Last()->Index, view_.ModeFlags.Has(ModeJoinFarPoints), line,
             add);
}

void MapPainter::DrawTrackSection(TrackSection section, const Pen& pen) {
  const TrackLayer& track = view_.LiveTrack();
  PolylineBuffer& line = view_.Painting.Polyline;
  if (!EnsurePointBuffer(line, track.Count())) return;

  const TrackDrawing& drawing = track.Drawing();
  const std::span<const std::uint32_t> visible = drawing.VisibleNodes();
  const auto first = std::ranges::lower_bound(
      visible, section.First->Index, {},
      [&](std::uint32_t i) { return drawing.DisplayNodes()[i].point->Index; });
  canvas_.SetPen(pen);
  ForEachRun(drawing, static_cast<std::size_t>(first - visible.begin()), section.Last->Index,
             view_.ModeFlags.Has(ModeJoinFarPoints), line,
             [&](ColourWord) { canvas_.Polyline(line); });
}

}  // namespace wexa
