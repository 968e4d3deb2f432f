#pragma once

namespace wexa {

// Asks for the map to be painted; any thread that does not hold the view lock. Requests fold into
// one. While a dialog is open or the display is off nothing is painted, and zoom and rotation jump
// to their targets instead.
void RequestRedraw();

// For news that can wait until a drag has ended.
void RequestRedrawUnlessDragging();

// The rest belongs to the UI thread.

// One step of a drag by pen or key: moves the view as its mode says, and has it drawn fast.
void DragView(int dx, int dy);

void PaintMainWindow();

// The update that a paint begins with, without the drawing. It repeats itself for as long as no
// paint runs, so that alerts, the drift alarm and the navigation go on behind a dialog.
void RefreshView();

}  // namespace wexa
