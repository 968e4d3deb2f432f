#pragma once

namespace wexa {

// What the icon box shows and the icon picker changes: an index into the view's point icons.
inline int ChosenIcon = 0;

// True when an icon was tapped. The keypad changes ChosenIcon at once, whatever the result.
bool RunIconPicker();

}  // namespace wexa
