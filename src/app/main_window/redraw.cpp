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

void RunUpdate() {
  SetSoftTimer(MainWindow, ViewRefreshTimer, kViewRefreshMs);
  MainMapView->UpdateView(MainWindow.ClientRect());
  if (MainMapView->StatusMessage.empty()) return;
  ShowStatusMessage(MainMapView->StatusMessage);
  RequestRedrawUnlessDragging();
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

void RequestViewUpdate() {
  // The refresh timer is armed from the first view on, and it runs the update at once.
  if (MainMapView && IsSoftTimerArmed(MainWindow, ViewRefreshTimer)) {
    SetSoftTimer(MainWindow, ViewRefreshTimer, 0);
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
  // The watch begins with the first paint, also behind the questions of the start.
  if (!IsSoftTimerArmed(MainWindow, ViewRefreshTimer)) {
    SetSoftTimer(MainWindow, ViewRefreshTimer, kViewRefreshMs);
  }

  // The window's own picture is the back buffer: the screen follows once the canvas is gone.
  WindowCanvas canvas(MainWindow);
  const bool fast = StateFlags.Has(FastDrag);
  MainMapView->Paint(canvas, MainWindow.ClientRect(), BannerText(), /*render_maps=*/!fast);
  if (fast) SetSoftTimer(MainWindow, FastDragTimer, kFastDragMs);
  StateFlags.Clear(PaintPending);
  if (AnimateView(/*jump=*/false)) SetSoftTimer(MainWindow, DeferredRedrawTimer, kDeferredRedrawMs);
}

void RefreshView() { RunUpdate(); }

}  // namespace wexa
