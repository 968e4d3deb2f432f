#include "app/main_window/main_window.h"

#include "app/lifecycle.h"
#include "app/main_window/banner.h"
#include "app/main_window/key_input.h"
#include "app/main_window/messages.h"
#include "app/main_window/pen_input.h"
#include "app/main_window/redraw.h"
#include "app/main_window/screen_metrics.h"
#include "app/power/display.h"
#include "app/receiver/gps_control.h"
#include "app/soft_timers.h"
#include "app/storage/program_data.h"
#include "core/device/adaptation.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "mapview/map_view.h"
#include "platform/ui/message_loop.h"
#include "resources/menus/blank_soft_keys.h"

namespace wexa {
namespace {

// A box shown during the shutdown still serves the message loop.
bool closing = false;
// Of the main window's events: a screen or a box runs within one, and its loop brings more.
int event_depth = 0;

void OnCreate(Window window) {
  MainWindow = CurrentDialogWindow = window;
  StateFlags.Assign(Initialising);
  if (IsSmartphone()) window.SetMenuBar(&kBlankMenuBar);
  MeasureScreen();
  window.PostMessage(StartupMessage);
}

void OnClose() {
  closing = true;
  ShutDown();
  QuitMessageLoop();
}

void OnMessage(int id, int value) {
  switch (id) {
    case StartupMessage: return StartUp();
    case ReopenGpsMessage: return ReopenGps();
    case KeyActionMessage: return OnKeyActionMessage(static_cast<KeyAction>(value));
    default: return;
  }
}

void OnCommand(int id) {
  switch (id) {
    case kOkCommand: return RequestClose();
    case SoftKeyLeftCommand: return VirtualTap(PanelZone::kMiddle);
    case SoftKeyRightCommand: return VirtualTap(PanelZone::kReceptionGauge);
    default: return;
  }
}

void OnTimer(TimerId id) {
  if (IsSoftTimerCancelled(MainWindow, id)) return;
  auto& view_state = MainMapView->ViewState;
  switch (id) {
    case RedrawTimer:
    case DeferredRedrawTimer: return RequestRedraw();
    case ViewRefreshTimer: return RefreshView();
    case LongPressTimer: return OnLongPress();
    case DisplayOffTimer: return SwitchDisplayOff();
    case DisplayOnTimer: return SwitchDisplayOn();
    case FastDragTimer: StateFlags.Clear(FastDrag); return RequestRedraw();
    case ButtonsHideTimer: view_state.Set(ViewButtonsHidden); return RequestRedraw();
    case BannerTimer: ExpireBanner(); return RequestRedrawUnlessDragging();
    case PointNamesTimer: view_state.Clear(ViewFullLabels); return RequestRedrawUnlessDragging();
    case ButtonHighlightTimer:
      view_state.Clear(ViewDragZoom);
      view_state.Clear(ViewFitPressed);
      return RequestRedrawUnlessDragging();
    default: return;
  }
}

void OnEvent(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEvent::kSize: return MeasureScreen();
    case WindowEvent::kPaint: return PaintMainWindow();
    case WindowEvent::kClose: return OnClose();
    case WindowEvent::kMessage: return OnMessage(event.id, event.value);
    case WindowEvent::kCommand: return OnCommand(event.id);
    case WindowEvent::kTimer: return OnTimer(static_cast<TimerId>(event.id));
    case WindowEvent::kPenDown: return OnPenDown(event.point);
    case WindowEvent::kPenMove: return OnPenMove(event.point, event.pen_down);
    case WindowEvent::kPenUp: return OnPenUp();
    case WindowEvent::kKeyDown: return OnKeyDown(event.key);
    case WindowEvent::kKeyUp: return OnKeyUp();
    default: return;
  }
}

// The one place where the program's files are written: screens and commands only mark what they
// changed, and what is marked is saved once the outermost event has been handled. Inside a screen,
// which may be half-way through a change, the SaveTimer saves, within a second of the screen's
// last event; and it alone tries again after a failure.
void SaveChanges(const WindowEvent& event) {
  if (closing) return;
  const bool due = event.kind == WindowEvent::kTimer && event.id == SaveTimer;
  // Until the start-up data is loaded, a save would write what little has been read.
  if (StateFlags.Has(Initialising)) {
    if (due) SaveSoon();
    return;
  }
  if (due || (event_depth == 1 && !IsSaveRetryPending() && HasUnsavedChanges())) {
    SaveModifiedData();
  }
}

}  // namespace

bool MainWindowProc(Window window, const WindowEvent& event) {
  if (event.kind == WindowEvent::kInit) {
    OnCreate(window);
  } else if (MainMapView && !closing) {
    ++event_depth;
    OnEvent(event);
    SaveChanges(event);
    --event_depth;
  }
  return true;
}

}  // namespace wexa
