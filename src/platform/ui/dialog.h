#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/tree_view.h"

namespace wexa {

// Wide enough for a pointer.
using DialogResult = std::intptr_t;

// A handle of a modal dialog. It fills the screen between the title bar and its soft keys, and
// covers the dialog that opened it. UI thread only, but for what Window allows.
//
// Keys: Tab, Up and Down move the focus, and from a button each arrow moves it to the button that
// lies in its direction (in tab order when none does); Left and Right step a drop list or a scroll
// bar. In a tree Up and Down go from entry to entry as they are shown, and on to the control before
// or after it past the ends; Right opens a closed group and elsewhere goes on to the next control,
// keeping the entry chosen; Left closes an open group or goes up to its group. Enter works the
// focused button, box or drop list, opens or closes the selected group of a tree (an entry without
// children is the dialog's to act on), and elsewhere presses the default button.
class Dialog : public Window {
 public:
  constexpr Dialog() = default;
  constexpr explicit Dialog(Window window) : Window(window) {}

  // RunModalDialog returns `result` once the current event has been handled. No event follows.
  void End(DialogResult result) const;

  Control Item(int id) const { return {*this, id}; }
  CheckBox Check(int id) const { return {*this, id}; }
  EditField Edit(int id) const { return {*this, id}; }
  ComboBox Combo(int id) const { return {*this, id}; }
  TreeView Tree(int id) const { return {*this, id}; }
  ScrollBar Scroll(int id) const { return {*this, id}; }

  // The id of the control that has the focus, 0 for none.
  int FocusedId() const;
  void FocusNext() const;
  void FocusPrevious() const;
  // Tab and the arrow keys visit these controls in this order, each in one of the places among
  // the others that they held before. For controls that the dialog has moved from the template's.
  void SetFocusOrder(std::span<const int> ids) const;
  // The template's order again.
  void ResetFocusOrder() const;
};

// Returns whether it handled the event; only kTreeKey heeds the answer.
using DialogProcedure = std::function<bool(Dialog&, const DialogEvent&)>;

// Shows the dialog and serves the message loop until it ends. The controls start out as the
// template stretched over the client area; unless kInit gives one the focus, the first gets it.
// The window that was in front gets its focus back afterwards. 0 without a screen.
DialogResult RunModalDialog(const DialogTemplate& layout, DialogProcedure procedure);

}  // namespace wexa
