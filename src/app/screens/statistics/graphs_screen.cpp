/*
 * Shows the graphs of the live track with a scroll bar for the cursor and buttons for the zoom.
 * The handlers just change the bar or GraphZoom and call Invalidate. The next paint hands both to
 * DrawTrackGraph and takes them back as they were really drawn. GraphScrollReset asks a paint to
 * place the cursor afresh first. kShow leaves for the map and sets GoBackDialog, so that the user
 * can return.
 */
#include "app/screens/statistics/graphs_screen.h"

#include <algorithm>

#include "app/main_window/banner.h"
#include "app/main_window/go_back.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/statistics/graph_parameters.h"
#include "app/settings/graph_selection.h"
#include "core/device/adaptation.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/graphs.h"

namespace wexa {
namespace {

using namespace graphs;

constexpr int kRefreshMs = 1000;
constexpr int kBarHeight = 20;  // on a 240-pixel screen
constexpr int kPagesPerBar = 20;
constexpr float kZoomStep = 1.2f;
// Zooming in and out again may leave a rounding error above 1.
constexpr float kLeastZoom = 1.0001f;
// Finer than the points of any track; a held key must not zoom on to infinity.
constexpr float kMostZoom = 1e6f;

// 1 shows the whole track. A long press finds it as it was left.
float GraphZoom = 1;

// The result may lie outside the bar, and the caller limits it. A page is a twentieth of the
// maximum but at least 1: 50 for a maximum of 1000, and 1 for a maximum of 10.
int ScrolledPosition(const ScrollBar& bar, const DialogEvent& event) {
  const int page = std::max(bar.Maximum() / kPagesPerBar, 1);
  switch (event.scroll) {
    case ScrollAction::kLineBack: return bar.Position() - 1;
    case ScrollAction::kLineForward: return bar.Position() + 1;
    case ScrollAction::kPageBack: return bar.Position() - page;
    case ScrollAction::kPageForward: return bar.Position() + page;
    default: return event.value;
  }
}

class GraphsDialogProc final : public DialogScreen {
 private:
  void OnInit() override {
    StateFlags.Set(ReturnToMap);
    // Left to the first paint, which calls ResetGraphScroll before it reads the bar.
    StateFlags.Set(GraphScrollReset);
    StartRefresh(kRefreshMs);
  }

  void OnSize() override { LayoutGraphsScreen(); }

  // The buttons are arranged first. The cursor bar then takes its height from the bottom of the
  // area left above them, and the graphs get the rest.
  void LayoutGraphsScreen() {
    area_ = ArrangeDialogControls(
        *this,
        {.rows = {{{kZoomOut, 15}, {kShow, 11}, {kConfigure, 10}, {kOk, 11}, {kZoomIn, 16}}}});
    area_.right = ClientRect().right;
    const int buttons_top = area_.bottom;
    area_.bottom -= ScaleToScreen(kBarHeight);
    Item(kCursorBar).Move({0, area_.bottom, area_.right, buttons_top - 1});
  }

  void OnRefresh() override { Invalidate(); }
  void OnPaint(Canvas& canvas) override { PaintGraphs(canvas); }

  void PaintGraphs(Canvas& canvas) {
    if (StateFlags.Has(GraphScrollReset)) ResetGraphScroll();
    const ScrollBar bar = Scroll(kCursorBar);
    const GraphChoice choice{GraphSelection.Mode.Has(GraphsOverTime), GraphSelection.Kinds};
    GraphPosition position{bar.Position(), bar.Maximum(), GraphZoom};
    const bool drawn = view_.DrawTrackGraph(&canvas, area_, choice, position);
    if (drawn) {
      // The maximum goes first, as the new position may lie beyond the old one. When nothing was
      // drawn, the bar, the cursor and the zoom keep their values.
      bar.SetMaximum(position.ScrollMax);
      bar.SetPosition(position.Cursor);
      cursor_ = position.Cursor;
      GraphZoom = position.Zoom;
    }
    Item(kShow).Enable(drawn && !view_.Navigation.IsNavigating());
    Item(kZoomIn).Enable(drawn);
    Item(kZoomOut).Enable(drawn && GraphZoom > 1);
  }

  // Moves the bar alone; `cursor_` follows at the paint, once the graph has been drawn for the new
  // position.
  bool OnEvent(const DialogEvent& event) override {
    if (event.kind != DialogEvent::kScroll) return false;
    const ScrollBar bar = Scroll(kCursorBar);
    bar.SetPosition(std::clamp(ScrolledPosition(bar, event), 0, bar.Maximum()));
    Invalidate();
    return true;
  }

  void OnCommand(int id) override {
    switch (id) {
      case kConfigure: RunGraphParametersDialog(); break;
      // From 1 it takes 76 presses to reach the limit.
      case kZoomIn: GraphZoom = std::min(GraphZoom * kZoomStep, kMostZoom); break;
      case kZoomOut: GraphZoom /= kZoomStep; break;
      case kShow: return ShowOnMap();
      default: return;
    }
    // Also brings a zoom that fell below 1 back to the whole track. The repaint below serves
    // kConfigure too, whose dialog may have changed the series.
    if (GraphZoom < kLeastZoom) GraphZoom = 1;
    Invalidate();
  }

  // The cursor starts on the point being replayed, and else follows the end of the track.
  void ResetGraphScroll() {
    // Cleared at once, so that one request resets the scroll one time.
    StateFlags.Clear(GraphScrollReset);
    GraphPosition unused;
    view_.DrawTrackGraph(nullptr, {}, {}, unused);
    // The lock covers the use of the track's points below. ReplayCursor is tested before Last is
    // followed, so a track without a cursor keeps the bar as it is.
    const auto lock = view_.LockTracks();
    const TrackLayer& track = view_.LiveTrack();
    if (!view_.ViewState.Has(ViewReplay) || !track.ReplayCursor) return;
    Scroll(kCursorBar).SetMaximum(track.Last()->Index);
    Scroll(kCursorBar).SetPosition(track.ReplayCursor->Index);
  }

  // Uses the cursor as last drawn, not the position of the bar. The way back runs the dialog
  // directly and not through RunGraphsDialog, which would set the zoom to 1 again.
  void ShowOnMap() {
    view_.SetReplayCursorAtNumber(cursor_);
    GoBackDialog = [] { RunDialog(kPortrait, GraphsDialogProc{}); };
    ShowStatusMessage(L"Clic on screen to go back\nto graphics window");
    // The statistics screen passes the same flag to ShowHintOnce for its own hint about going
    // back.
    StateFlags.Set(StatisticsHintShown);
    End(kShow);
  }

  MapView& view_ = *MainMapView;
  PixelRect area_;
  int cursor_ = 0;  // as drawn: the bar itself stops one point short of the end
};

}  // namespace

void RunGraphsDialog() {
  GraphZoom = 1;
  RunDialog(kPortrait, GraphsDialogProc{});
}

}  // namespace wexa
