#pragma once

namespace wexa {

// Asks for the map to be painted; any thread. Requests fold into one. While a dialog is open or the
// display is off nothing is painted, and zoom and rotation jump to their targets instead.
void RequestRedraw();

// After the user has moved the view: FastDrag, unless maps move along, and a redraw.
void RedrawAfterDrag();

}  // namespace wexa
