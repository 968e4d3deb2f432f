/*
 * Turns key presses into taps, drags and key actions. Each press first passes BeginKey, which
 * drops a pending pen press and swallows the key if the display is off. Actions then go through
 * TryAction, which asks for a redraw when one was available; the callers redraw otherwise.
 */
#include "app/main_window/key_input.h"

#include "app/keys/key_actions.h"
#include "app/main_window/messages.h"
#include "app/main_window/pen_input.h"
#include "app/main_window/redraw.h"
#include "app/power/display.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"

namespace wexa {
namespace {

constexpr int kKeyDragStep = 5;

bool WakesDisplay() {
  // True means the key is used up. That holds even when ScreenOnByKey is not set and the display
  // stays off.
  if (!StateFlags.Has(DisplayOff)) return false;
  if (OptionFlags.Has(ScreenOnByKey)) RequestDisplayOn();
  return true;
}

// False when the key is to do nothing more.
bool BeginKey() {
  AbandonPress();
  return !WakesDisplay();
}

bool TryAction(KeyAction action) {
  if (ExecuteKeyAction(action) == ActionResult::kNotAvailable) return false;
  RequestRedraw();
  return true;
}

}  // namespace

void OnKeyDown(Key key) {
  if (!BeginKey()) return;
  if (key >= Key::k1 && key <= Key::k6) {
    // The digit's distance from '1' is the button's number: '3' gives 2.
    return VirtualTap(static_cast<OnScreenButton>(static_cast<int>(key) - '1'));
  }
  switch (key) {
    case Key::k0: return DragView(0, -kKeyDragStep);
    case Key::k7: return DragView(kKeyDragStep, 0);
    case Key::k8: return DragView(0, kKeyDragStep);
    case Key::k9: return DragView(-kKeyDragStep, 0);
    case Key::kF8: return VirtualTap();
    case Key::kEnter: return OnActionKey(ActionKey::kOk);
    case Key::kUp: return OnActionKey(ActionKey::kUp);
    case Key::kDown: return OnActionKey(ActionKey::kDown);
    case Key::kLeft: return OnActionKey(ActionKey::kLeft);
    case Key::kRight: return OnActionKey(ActionKey::kRight);
    default: return;
  }
}

void OnKeyUp() { WakesDisplay(); }

void OnActionKey(ActionKey key) {
  if (!BeginKey()) return;
  // A copy: one of the actions may open the screen that edits the table.
  const KeyActionChain chain = KeyActionTable[key];
  for (const KeyAction action : chain) {
    // The first available action ends the chain, and kDoNothing counts as one.
    if (TryAction(action)) return;
  }
  // No action was available, but each has set a message, and ShowStatusMessage does not redraw by
  // itself.
  RequestRedraw();
}

void PostKeyAction(KeyAction action) {
  MainWindow.PostMessage(KeyActionMessage, static_cast<int>(action));
}

void OnKeyActionMessage(KeyAction action) {
  // A successful TryAction has already asked for its redraw, so only a failed one needs it here.
  if (BeginKey() && !TryAction(action)) RequestRedraw();
}

}  // namespace wexa
