#pragma once

#include <cstdint>

#include "platform/gfx/geometry.h"
#include "platform/ui/key.h"

namespace wexa {

// The command of a dialog's OK button and of the title bar's "ok".
inline constexpr int kOkCommand = 1;

// Names an entry of a tree. Never reused, so one that was deleted is merely unknown.
enum class TreeEntry : std::uint32_t { kNone = 0 };

enum class ScrollAction { kLineBack, kLineForward, kPageBack, kPageForward, kDrag };

// What the main window or a dialog is told, always on the UI thread. Each kind names the fields it
// fills. Setting a control's value from code causes no event; for trees see TreeView.
struct WindowEvent {
  enum Kind {
    kInit,   // first of all, before the window is seen
    kSize,   // after kInit, and whenever the client area changes
    kPaint,  // after kSize and Invalidate, and on coming to the front; draw on a WindowCanvas
    kClose,  // main window only: see RequestClose

    kCommand,      // id: a button, check or radio box, menu item, soft key, or PostCommand
    kTextChanged,  // id: the user changed the text of an edit or an editable combo box
    kItemChosen,   // id: the user chose an item of a combo box
    kFocusGained,  // id; not repeated when a dialog on top closes
    kFocusLost,    // id
    kScroll,       // id, scroll, value: the position dragged to. The bar waits for SetPosition.
    kMenuOpening,  // id: the soft key whose menu is about to show

    kTreeSelected,   // id, entry (kNone when the selection was cleared)
    kTreeExpanding,  // id, entry, expand; entries may be deleted and inserted meanwhile
    kTreeExpanded,   // id, entry, expand; left out when the entry was deleted in kTreeExpanding
    kTreeTapped,     // id, entry: after a tap that neither opened nor closed it
    kTreeKey,        // id, key; returning true keeps the tree from acting on the key itself

    kPenDown,  // point, in client pixels; never over a control that takes the pen itself
    kPenMove,  // point, pen_down
    kPenUp,    // point
    kKeyDown,  // key; main window only
    kKeyUp,    // key; main window only

    kTimer,    // id: PostTimer
    kMessage,  // id, value: PostMessage
  };

  Kind kind;
  int id = 0;
  int value = 0;
  PixelPoint point;
  bool pen_down = false;
  Key key = Key::kOther;
  TreeEntry entry = TreeEntry::kNone;
  bool expand = false;  // false when the entry is collapsing
  ScrollAction scroll = ScrollAction::kDrag;
};

using DialogEvent = WindowEvent;

}  // namespace wexa
