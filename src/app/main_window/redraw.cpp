#include "app/main_window/redraw.h"

#include "app/main_window/banner.h"
#include "app/services.h"
#include "app/soft_timers.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"

namespace wexa {
namespace {

constexpr int kRedrawMs = 1100;
constexpr int kViewRefreshMs = 1200;
constexpr int kFastDragMs = 300;
constexpr int kDeferredRedrawMs = 5;

// True while zoom or rotation is still on its way.
bool AnimateView(bool jump) {
  const auto lock = MainMapView->LockView();
  return MainMapView->AnimateZoomAndRotation(jump);
}

void RunView(Canvas* canvas, bool render_maps) {
  SetSoftTimer(MainWindow, ViewRefreshTimer, kViewRefreshMs);
  std::wstring banner = BannerText();
  MainMapView->Paint(canvas, MainWindow.ClientRect(), banner, render_maps);
  if (!MainMapView->StatusMessage.empty()) ShowStatusMessage(MainMapView->StatusMessage);
}

}  // namespace

void RequestRedraw() {
  if (!MainMapView) return;
  if (StateFlags.Has(DialogOpen) || StateFlags.Has(DisplayOff)) {
    AnimateView(/*jump=*/true);
  } else if (StateFlags.Has(PaintPending)) {
    // The paint may be under way already, and miss what has changed.
    SetSoftTimer(MainWindow, DeferredRedrawTimer, kDeferredRedrawMs);
  } else {
    StateFlags.Set(PaintPending);
    MainWindow.Invalidate();
  }
}

void RequestRedrawUnlessDragging() {
  if (!StateFlags.Has(FastDrag)) RequestRedraw();
}

void DragView(int dx, int dy) {
  if (!MainMapView->OnDrag(MainWindow.ClientRect(), dx, dy)) return;
  if (!MainMapView->DisplayFlags.Has(DisplayMoveWithMaps)) StateFlags.Set(FastDrag);
  RequestRedraw();
}

void PaintMainWindow() {
  if (StateFlags.Has(Initialising)) return StateFlags.Clear(PaintPending);
  MainMapView->ViewState.Set(ViewPortOpen, ReceiverPort.IsOpen());
  SetSoftTimer(MainWindow, RedrawTimer, kRedrawMs);
  KillSoftTimer(MainWindow, FastDragTimer);

  // The window's own picture is the back buffer: the screen follows once the canvas is gone.
  WindowCanvas canvas(MainWindow);
  const bool fast = StateFlags.Has(FastDrag);
  RunView(&canvas, /*render_maps=*/!fast);
  if (fast) SetSoftTimer(MainWindow, FastDragTimer, kFastDragMs);
  StateFlags.Clear(PaintPending);
  if (AnimateView(/*jump=*/false)) SetSoftTimer(MainWindow, DeferredRedrawTimer, kDeferredRedrawMs);
}

void RefreshView() { RunView(nullptr, /*render_maps=*/false); }

}  // namespace wexa
