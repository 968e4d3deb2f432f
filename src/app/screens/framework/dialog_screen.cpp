/*
 * Runs a screen as a modal dialog and turns its events into hook calls. An event goes first to the
 * tree's Enter action, then to OnEvent, then to keypad navigation, and reaches Dispatch if none of
 * them takes it. For commands, taps and painting, the parts come before the screen's own hook.
 * After a change by the user UpdateControls runs, unless `ended_` shows that the dialog is over.
 */
#include "app/screens/framework/dialog_screen.h"

#include "app/screens/framework/keyboard/keyboard_popup.h"
#include "app/screens/framework/keypad_navigation.h"
#include "app/screens/framework/template_layout.h"
#include "app/soft_timers.h"
#include "app/storage/program_data.h"
#include "core/device/adaptation.h"
#include "core/device/tree_keys.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "platform/ui/screen.h"
#include "resources/menus/blank_soft_keys.h"

namespace wexa {
namespace {

// Null means no menu bar. On anything but a Smartphone that is the answer for every kind of soft
// keys.
const MenuBarTemplate* MenuBarFor(DialogScreen::SoftKeys soft_keys) {
  if (!IsSmartphone() || soft_keys == DialogScreen::kNoSoftKeys) return nullptr;
  return soft_keys == DialogScreen::kPreviousNextKeys ? &TreeMenuBar : &kBlankMenuBar;
}

// The caption decides, so a template may give its Cancel button any id, but the text must equal
// kCancelCaption.
bool IsCancelButton(const DialogTemplate& layout, int id) {
  const ControlTemplate* control = FindControl(layout, id);
  return control != nullptr && control->text == kCancelCaption;
}

bool IsUserChange(const DialogEvent& event) {
  return event.kind == DialogEvent::kCommand || event.kind == DialogEvent::kTextChanged ||
         event.kind == DialogEvent::kItemChosen;
}

}  // namespace

DialogScreen::DialogScreen(SoftKeys soft_keys) : menu_(MenuBarFor(soft_keys)) {}

DialogResult DialogScreen::Run(const DialogTemplate& layout) {
  layout_ = &layout;
  stretch_ = StateFlags.Has(LandscapeTemplate) || StateFlags.Has(WideScreen);
  // Cleared at the start, so a screen object that has ended once can be run again.
  ended_ = false;
  const DialogResult result =
      RunModalDialog(layout, [this](Dialog& dialog, const DialogEvent& event) {
        if (event.kind != DialogEvent::kInit) return Handle(event);
        // From here on the screen is the handle of its own dialog. Initialise and the hooks it
        // calls use `*this` as a window, so this must come first.
        static_cast<Dialog&>(*this) = dialog;
        Initialise();
        return true;
      });
  // A refresh may still be pending when the dialog closes.
  KillWindowTimer(*this);
  return result;
}

void DialogScreen::Initialise() {
  CurrentDialogWindow = *this;
  InitDialogLayout(*this, menu_);
  PlaceControls(*this, stretch_);
  OnInit();
  // OnInit may already have ended the dialog, and then no further hook may run.
  if (ended_) return;
  UpdateControls();
  ChooseFirstFocus(*this);
  SetCursor(Cursor::kArrow);
}

bool DialogScreen::Handle(const DialogEvent& event) {
  // The order is the priority: the first that returns true keeps the event from those after it and
  // from Dispatch.
  const bool taken = ActOnEntry(event) || OnEvent(event) || HandleDialogNavigation(*this, event);
  if (!taken) Dispatch(event);
  // Also runs for events that OnEvent or the navigation took, since these may have changed a
  // control too.
  if (!ended_ && IsUserChange(event)) UpdateControls();
  // What the user has confirmed here must not wait for the map to be saved.
  SaveSoon();
  return taken;
}

bool DialogScreen::ActOnEntry(const DialogEvent& event) {
  const bool enter = event.kind == DialogEvent::kTreeKey && event.key == Key::kEnter;
  if (!enter || entry_action_.tree_id == 0 || event.id != entry_action_.tree_id) return false;
  const TreeView tree = Tree(event.id);
  const TreeEntry entry = tree.Selection();
  // With nothing selected, or on a group, the key is left to the later handlers, so that Enter can
  // open or close the group.
  if (entry == TreeEntry::kNone || tree.FirstChild(entry) != TreeEntry::kNone) return false;
  const Control button = Item(entry_action_.button_id);
  if (button.IsVisible() && button.IsEnabled()) {
    // Sent as a command, so it takes the same way through Handle and DispatchCommand as a press of
    // the button.
    Send({.kind = DialogEvent::kCommand, .id = entry_action_.button_id});
  }
  // Whatever the button's state, Enter must not fall through to the default button and drop
  // the entry the user chose.
  return true;
}

void DialogScreen::Dispatch(const DialogEvent& event) {
  switch (event.kind) {
    // The template's placement is renewed first, so OnSize can rely on it and on the box
    // rectangles.
    case DialogEvent::kSize: PlaceControls(*this, stretch_); return OnSize();
    case DialogEvent::kPaint: return Paint();
    case DialogEvent::kCommand: return DispatchCommand(event.id);
    case DialogEvent::kTextChanged:
    case DialogEvent::kItemChosen: return OnChange(event.id);
    case DialogEvent::kFocusGained:
    case DialogEvent::kFocusLost:
      // The boxes draw their own focus frames.
      if (event.id == kColourBox || event.id == kIconBox) Invalidate();
      if (event.kind == DialogEvent::kFocusGained) ShowKeyboardForField(*this, event.id);
      return;
    case DialogEvent::kPenDown:
      for (ScreenPart* part : parts_) part->OnTap(event.point);
      return OnTap(event.point);
    case DialogEvent::kTimer:
      // Other timers are ignored here; a screen that sets its own handles them in OnEvent.
      if (event.id == DialogRefreshTimer) Refresh();
      return;
    default: return;
  }
}

void DialogScreen::DispatchCommand(int id) {
  // OK, Cancel, Previous and Next return early, so parts do not see them. The id kOk is tested
  // before the caption.
  if (id == kOk) return OnOk();
  if (IsCancelButton(*layout_, id)) return OnCancel();
  if (id == kPreviousCommand) return OnStep(-1);
  if (id == kNextCommand) return OnStep(1);
  for (ScreenPart* part : parts_) part->OnCommand(id);
  OnCommand(id);
}

void DialogScreen::Paint() {
  WindowCanvas canvas(*this);
  for (ScreenPart* part : parts_) {
    // Each part gets its own copy of the canvas, so that tools it selects there are not passed on
    // to the next one.
    Canvas own_tools = canvas;
    part->OnPaint(own_tools);
  }
  OnPaint(canvas);
}

void DialogScreen::StartRefresh(int period_ms) {
  refresh_period_ms_ = period_ms;
  SetSoftTimer(*this, DialogRefreshTimer, period_ms);
}

// The timer is set again only after OnRefresh, so the period is a pause between calls however long
// one takes. If the hook changed the period through StartRefresh, the new one is used.
void DialogScreen::Refresh() {
  OnRefresh();
  if (!ended_ && refresh_period_ms_ > 0) StartRefresh(refresh_period_ms_);
}

void DialogScreen::End(DialogResult result) {
  // Set before the dialog closes, so that events raised by the closing already find it.
  ended_ = true;
  Dialog::End(result);
}

void DialogScreen::EndOnMap(DialogResult result) {
  // Callers further up test this flag through EndIfReturningToMap, so one call can close a chain
  // of screens.
  StateFlags.Set(ReturnToMap);
  End(result);
}

void DialogScreen::EndIfReturningToMap(DialogResult result) {
  if (StateFlags.Has(ReturnToMap)) End(result);
}

void ScreenPart::ReportChange(int id) const {
  // Dispatch passes this kind to OnChange, and as it counts as a user change, UpdateControls
  // follows.
  screen_.Send({.kind = DialogEvent::kTextChanged, .id = id});
}

}  // namespace wexa
