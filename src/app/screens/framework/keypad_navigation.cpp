/*
 * Lets the keypad of a Smartphone step through lists and trees, and settles the first focus of a
 * screen. HandleDialogNavigation sends the previous and next commands to the focused control,
 * gives the other events of a tree to HandleTreeKeys, and swaps the menu bar when a list gains or
 * loses the focus. ChooseFirstFocus stands apart and runs on any device.
 */
#include "app/screens/framework/keypad_navigation.h"

#include <algorithm>

#include "app/screens/framework/keyboard/keyboard_popup.h"
#include "app/screens/framework/template_layout.h"
#include "core/device/adaptation.h"
#include "core/device/tree_keys.h"

namespace wexa {
namespace {

bool IsList(const ControlTemplate& control) {
  return control.kind == ControlKind::kDropList || control.kind == ControlKind::kComboBox;
}

// Only the screens that ask hear of it as of any other choice.
void StepList(const DialogScreen& screen, int id, int step) {
  const ComboBox list = screen.Combo(id);
  // An empty list would give the clamp below an upper limit of -1, under its lower one.
  if (list.Count() == 0) return;
  const int next = std::clamp(list.Selection() + step, 0, list.Count() - 1);
  // Stepping stops at both ends, and a step that changes nothing sends no event.
  if (next == list.Selection()) return;
  list.Select(next);
  if (screen.HearsSteppedChoices()) screen.Send({.kind = DialogEvent::kItemChosen, .id = id});
}

// A tree that opened without a selection starts at its top.
void StepTree(const TreeView& tree, int step) {
  const TreeEntry top = tree.FirstChild(TreeEntry::kNone);
  if (tree.Selection() == TreeEntry::kNone && top != TreeEntry::kNone) return tree.PostSelect(top);
  (step > 0 ? TreeSelectNext : TreeSelectPrevious)(tree);
}

// True for a focused list or tree even when it was already at its end, so that the command counts
// as handled.
bool StepFocusedControl(const DialogScreen& screen, int step) {
  const ControlTemplate* control = FindControl(screen.Template(), screen.FocusedId());
  if (control == nullptr) return false;
  if (IsList(*control)) {
    StepList(screen, control->id, step);
    return true;
  }
  if (control->kind != ControlKind::kTree) return false;
  StepTree(screen.Tree(control->id), step);
  return true;
}

}  // namespace

bool HandleDialogNavigation(const DialogScreen& screen, const DialogEvent& event) {
  if (!IsSmartphone()) return false;
  if (event.kind == DialogEvent::kCommand) {
    if (event.id == kNextCommand) return StepFocusedControl(screen, 1);
    return event.id == kPreviousCommand && StepFocusedControl(screen, -1);
  }

  const ControlTemplate* control = FindControl(screen.Template(), event.id);
  if (control == nullptr) return false;
  if (control->kind == ControlKind::kTree) return HandleTreeKeys(screen, event.id, event);

  const bool gained = event.kind == DialogEvent::kFocusGained;
  if (IsList(*control) && (gained || event.kind == DialogEvent::kFocusLost)) {
    // The answer stays false after the swap, as the focus change may concern others too.
    SwapMenuBar(screen, gained);
    // The list opens only when asked, by Enter: passing over the field must not cover the form.
    if (!gained) screen.Combo(event.id).ShowList(false);
  }
  return false;
}

void ChooseFirstFocus(const DialogScreen& screen) {
  // A screen that has already set its focus keeps it.
  if (screen.FocusedId() != 0) return;
  for (const ControlTemplate& control : screen.Template().controls) {
    const Control item = screen.Item(control.id);
    const bool caption =
        control.kind == ControlKind::kLabel || control.kind == ControlKind::kGroupBox;
    if (caption || !item.IsVisible() || !item.IsEnabled()) continue;
    // Just the first visible and enabled control that is no caption counts. If it would not open
    // the keyboard, the focus is left alone.
    if (OpensKeyboard(control)) screen.Item(kOk).Focus();
    return;
  }
}

}  // namespace wexa
