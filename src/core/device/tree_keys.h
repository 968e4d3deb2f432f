#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/menu_template.h"

namespace wexa {

// On a Smartphone two soft keys also step through a tree or a drop list while it has the focus; the
// arrows are the tree's own, as on every device. On a Pocket PC these functions do nothing.

inline constexpr int kPreviousCommand = 40058;
inline constexpr int kNextCommand = 40061;
inline constexpr MenuBarTemplate TreeMenuBar = {{kPreviousCommand, L"Previous"},
                                                {kNextCommand, L"Next"}};

// To the next entry that can be seen.
void TreeSelectNext(const TreeView& tree);
// To the previous sibling, or else the parent.
void TreeSelectPrevious(const TreeView& tree);

// Shows TreeMenuBar while the control has the focus, and DialogMenuBar again afterwards.
void SwapMenuBar(const Dialog& dialog, bool control_has_focus);

// Handles the focus changes of the tree `tree_id`; false for any other event.
bool HandleTreeKeys(const Dialog& dialog, int tree_id, const DialogEvent& event);

}  // namespace wexa
