/*
 * Turns pen events into presses of a button, the panel or the map. OnPenDown starts a press in
 * PenState, and whatever takes it sets the state back to kNone, so that later moves do not drag
 * and the release opens nothing. LongPressTimer only sets the LongPress flag; the screen opens
 * when OnPenUp finds the flag set. The VirtualTap functions take keys through the same BeginPress,
 * without a point.
 */
#include "app/main_window/pen_input.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "app/main_window/banner.h"
#include "app/main_window/full_screen.h"
#include "app/main_window/go_back.h"
#include "app/main_window/key_input.h"
#include "app/main_window/redraw.h"
#include "app/power/display.h"
#include "app/screens/main/main_menu.h"
#include "app/screens/main/quick_menu.h"
#include "app/screens/points/point_editor.h"
#include "app/settings/folders.h"
#include "app/soft_timers.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "mapview/map_view.h"
#include "platform/system/sound.h"

namespace wexa {
namespace {

constexpr int kLongPressMs = 800;
constexpr int kButtonsShownMs = 5000;
constexpr int kButtonHighlightMs = 200;
constexpr int kDragThreshold = 5;

enum class Gesture {
  kNone,
  kPress,  // it may still become a tap, a long press or a drag
  kDrag,
};

Gesture PenState = Gesture::kNone;
// The drag threshold is measured from here and not from the last move, so slow small steps add up.
PixelPoint PressPoint;
PixelPoint LastPenPoint;

void CancelLongPress() {
  KillSoftTimer(MainWindow, LongPressTimer);
  StateFlags.Clear(LongPress);
}

// Uses up the pen event while the display is off, even when ScreenOnByTap is clear and nothing is
// switched on.
bool WakesDisplay() {
  if (!StateFlags.Has(DisplayOff)) return false;
  // The display may be on again before the pen lifts; without this the release would still count
  // as a tap.
  PenState = Gesture::kNone;
  CancelLongPress();
  if (OptionFlags.Has(ScreenOnByTap)) RequestDisplayOn();
  return true;
}

void BeginPress() {
  PenState = Gesture::kPress;
  StateFlags.Clear(LongPress);
  SetSoftTimer(MainWindow, LongPressTimer, kLongPressMs);
  // Must come before ShowButtons, which clears the flag asked about here.
  if (MainMapView->ViewState.Has(ViewButtonsHidden)) RequestRedraw();
  ShowButtons();
}

// The scale and the zoom mode are settings; panning and the cursors last for the run.
bool ChangesSettings(OnScreenButton button) {
  using enum OnScreenButton;
  return button == kDragZoom || button == kZoomToFit || button == kZoomToMap;
}

void PressButton(OnScreenButton button) {
  PenState = Gesture::kNone;
  MainMapView->PressButton(button);
  if (button == OnScreenButton::kZoomToFit) {
    SetSoftTimer(MainWindow, ButtonHighlightTimer, kButtonHighlightMs);
  }
  if (ChangesSettings(button)) StateFlags.Set(ConfigModified);
  RequestRedraw();
}

void PressPanel(PanelZone zone) {
  PenState = Gesture::kNone;
  CancelLongPress();
  if (zone == PanelZone::kMiddle) {
    const std::wstring_view hint = MainMapView->CyclePanelMode();
    if (!hint.empty()) ShowStatusMessage(hint);
    StateFlags.Set(ConfigModified);
  } else {
    OnActionKey(zone == PanelZone::kBatteryGauge ? ActionKey::kBatteryGauge
                                                 : ActionKey::kReceptionGauge);
  }
  RequestRedraw();
}

// Each axis counts for itself, and the limit still belongs to the press: a move by (5, -5) stays a
// press, one by (6, 0) is beyond.
bool IsBeyondThreshold(PixelPoint point) {
  const PixelPoint moved = point - PressPoint;
  return std::abs(moved.x) > kDragThreshold || std::abs(moved.y) > kDragThreshold;
}

void OpenScreenAfterLongPress() {
  const FullScreenPause pause;
  // Emptied before the call, so that it serves one long press and a new one set by go_back is
  // kept.
  if (const auto go_back = std::exchange(GoBackDialog, nullptr)) {
    go_back();
  } else if (MainMapView->ViewState.Has(ViewDriftAlarm)) {
    RunQuickMenu();
  } else {
    RunMainMenu();
  }
  StateFlags.Clear(FastDrag);
}

void TapMap() {
  const PointHit hit = MainMapView->HitTestPoint(LastPenPoint);
  if (hit.second_tap) {
    const FullScreenPause pause;
    EditListedPoint(*hit.point);
  } else if (hit.point && OptionFlags.Has(PlayVoiceMemo)) {
    PlaySoundFile(hit.point->GetVoiceFileName());
  }
}

}  // namespace

void OnPenDown(PixelPoint point) {
  BeginPress();
  PressPoint = LastPenPoint = point;
  if (WakesDisplay()) return;
  if (!BannerText().empty()) {
    ClearBanner();
    RequestRedraw();
  }
  const PixelRect client = MainWindow.ClientRect();
  if (const auto button = MainMapView->LayoutButtons(client).ButtonAt(point)) {
    PressButton(*button);
  } else if (const auto zone = MainMapView->PanelZoneAt(client, point)) {
    PressPanel(*zone);
  }
}

void OnPenMove(PixelPoint point, bool pen_down) {
  if (WakesDisplay()) return;
  ShowButtons();
  // Once the long press has sounded, moves no longer start a drag: the release decides what opens.
  if (!pen_down || PenState == Gesture::kNone || StateFlags.Has(LongPress)) return;
  const PixelPoint step = point - std::exchange(LastPenPoint, point);
  if (PenState == Gesture::kDrag) {
    if (step != PixelPoint{}) DragView(step.x, step.y);
  } else if (IsBeyondThreshold(point) && MainMapView->IsDraggable()) {
    PenState = Gesture::kDrag;
    CancelLongPress();
    // The ground under the pen stays under it from the first pixel, the threshold included.
    const PixelPoint moved = point - PressPoint;
    // Pressed at x 100, then moved to 104 and 107: the first move is within the threshold, the
    // second drags by all 7 and not by its step of 3.
    DragView(moved.x, moved.y);
  }
}

void OnPenUp() {
  // Read first, since CancelLongPress clears the flag.
  const bool held = StateFlags.Has(LongPress);
  CancelLongPress();
  if (WakesDisplay() || std::exchange(PenState, Gesture::kNone) != Gesture::kPress) return;
  held ? OpenScreenAfterLongPress() : TapMap();
  RequestRedraw();
}

void OnLongPress() {
  PlayProgramSound(L"pop");
  StateFlags.Set(LongPress);
}

void AbandonPress() { PenState = Gesture::kNone; }

void VirtualTap() {
  BeginPress();
  AbandonPress();
}

void VirtualTap(OnScreenButton button) {
  BeginPress();
  PressButton(button);
}

void VirtualTap(PanelZone zone) {
  VirtualTap();
  // With the panel hidden the key only brings the buttons back.
  if (!MainMapView->ViewState.Has(ViewPanelHidden)) PressPanel(zone);
}

void ShowButtons() {
  MainMapView->ViewState.Clear(ViewButtonsHidden);
  SetSoftTimer(MainWindow, ButtonsHideTimer, kButtonsShownMs);
}

}  // namespace wexa
