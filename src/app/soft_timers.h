#pragma once

#include "platform/ui/window.h"

namespace wexa {

// One-shot timers, keyed by window and id. One that fires posts kTimer with its id to its window;
// a periodic one is armed again by its handler. Any thread may arm and cancel them.

enum TimerId : int {
  RedrawTimer = 10001,  // also the dashboard's full redraw
  ButtonHighlightTimer = 10003,
  DialogRefreshTimer = 10004,
  SplashTimer = 10005,
  BannerTimer = 10006,
  PointNamesTimer = 10008,
  FastDragTimer = 10009,
  ViewRefreshTimer = 10011,
  ButtonsHideTimer = 10012,
  LongPressTimer = 10013,
  DeferredRedrawTimer = 10014,
  DisplayOffTimer = 10015,
  DisplayOnTimer = 10016,
  SaveTimer = 10017,  // saves what a screen has changed, while it is still open
};

// Arming an armed timer postpones it. False when all 32 slots are armed by other timers.
bool SetSoftTimer(Window window, TimerId id, int delay_ms);

// A timer that has fired already is left alone, so its event still arrives.
void KillSoftTimer(Window window, TimerId id);

// For a dialog that closes: cancels what it has armed.
void KillWindowTimer(Window window);

bool IsSoftTimerArmed(Window window, TimerId id);

// True from a timer's cancellation until it is armed again.
bool IsSoftTimerCancelled(Window window, TimerId id);

// Disarms every timer and forgets it, as at the start of the run. For when the thread is stopped.
void ForgetSoftTimers();

// Timers fire only in between.
void StartTimerThread();
void StopTimerThread();

}  // namespace wexa
